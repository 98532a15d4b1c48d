#!/bin/sh
# Takes docs/screenshot-main.png: the main window with the sample project,
# on a virtual X screen. Needs a build (BUILD_DIR, default build/) and xvfb.
# Usage: docs/make-screenshot.sh   (it runs itself again under xvfb-run)
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
bin=$(cd "$BUILD_DIR/bin" && pwd)

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x700x24" "$0" "$@"
fi

# A private settings, state and data folder: the picture shows a first start.
home=$(mktemp -d "${TMPDIR:-/tmp}/varenmix-shot.XXXXXX")
program=""
cleanup() {
    if [ -n "$program" ]; then
        kill "$program" 2>/dev/null || true
        wait "$program" 2>/dev/null || true
    fi
    rm -rf "$home"
}
trap cleanup EXIT
export XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" XDG_DATA_HOME="$home/data"

"$bin/make-sample-project" "$home/sample.vmp" 1
"$bin/VarenMix" "$home/sample.vmp" &
program=$!

window=""
tries=0
while [ -z "$window" ]; do
    if [ $tries -ge 100 ]; then
        echo "make-screenshot: the main window did not appear" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
    window=$(xwininfo -root -tree | awk '/"sample.vmp - VarenMIX"/ { print $1; exit }')
done
# Let the window finish its first paint.
sleep 1
"$bin/varenmix-grab-window" "$window" docs/screenshot-main.png
echo "docs/screenshot-main.png"
