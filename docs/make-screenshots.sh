#!/bin/sh
# Takes again every picture the user guide (docs/user-guide.md) and the
# README show, into docs/. Run it after a change to a window. Needs a
# configured build (BUILD_DIR, default build/) and Xvfb (scripts/setup
# installs it).
#
#   - the element lists of the sample project and their property dialogs
#     (make-list-screenshots.sh),
#   - the print preview and the window selection (make-report-screenshots.sh),
#   - the configuration and property dialogs, the logon, the configuration
#     code, the cycle chart and the communication monitor
#     (make-config-screenshots.sh),
#   - then the windows of a technician's day: the journey test runs the
#     program on an X server of its own against the simulated mixer and
#     pictures each window as it passes (main window, machine list, send and
#     receive, start/stop, machine status, alarms, display messages,
#     firmware). It comes last, so that a window it passes through is shown
#     as the real program shows it under X.
#
# At the end every picture the guide or the README names must have been
# taken again: one that no script takes any more would stay behind, stale.
#
# Usage: docs/make-screenshots.sh
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
export BUILD_DIR
cmake --build "$BUILD_DIR" --target varenmix-grab-lists varenmix-grab-report ui_docpictures journey_techniciansday
bin=$(cd "$BUILD_DIR/bin" && pwd)
docs=$(pwd)/docs

log=$(mktemp "${TMPDIR:-/tmp}/varenmix-journey.XXXXXX")
# Marks the start: each picture must be newer.
start=$(mktemp "${TMPDIR:-/tmp}/varenmix-pictures-start.XXXXXX")
trap 'rm -f "$log" "$start"' EXIT
sleep 1

docs/make-list-screenshots.sh
docs/make-report-screenshots.sh
docs/make-config-screenshots.sh

if ! VARENMIX_SCREENSHOTS="$docs" "$bin/journey_techniciansday" >"$log" 2>&1; then
    cat "$log" >&2
    echo "make-screenshots: the journey failed; its pictures may be incomplete" >&2
    exit 1
fi
# A skipped journey (no X server) takes no pictures at all.
if grep -q '\[  SKIPPED \]' "$log"; then
    grep -A1 'Skipped' "$log" >&2 || true
    echo "make-screenshots: the journey was skipped; its pictures were not taken" >&2
    exit 1
fi

# Every picture named by the guide or the README. A transfer pictured half
# way is pictured only when the journey saw it so: run the script again.
shown=$(grep -oh 'screenshot-[a-z]*\.png' docs/user-guide.md README.md | sort -u)
missing=""
for picture in $shown; do
    if [ -z "$(find "$docs/$picture" -newer "$start" 2>/dev/null)" ]; then
        missing="$missing $picture"
    fi
done
if [ -n "$missing" ]; then
    echo "make-screenshots: not taken again:$missing" >&2
    echo "(a transfer not caught half way: run the script again; otherwise no script takes it)" >&2
    exit 1
fi
# A picture nobody shows is only weight in the repository.
for picture in "$docs"/screenshot-*.png; do
    name=$(basename "$picture")
    if ! echo "$shown" | grep -qx "$name"; then
        echo "make-screenshots: $name is shown neither in the guide nor in the README" >&2
    fi
done
ls "$docs"/screenshot-*.png
