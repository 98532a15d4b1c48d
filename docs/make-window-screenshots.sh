#!/bin/sh
# Takes the pictures of the machine windows in docs/: the window tests save
# them, rendered without a screen, at the moment each window shows what the
# picture is about (a transfer half way, a chart drawn). Needs a build
# (BUILD_DIR, default build/).
# Usage: docs/make-window-screenshots.sh
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
bin=$(cd "$BUILD_DIR/bin" && pwd)
docs=$(pwd)/docs

home=$(mktemp -d "${TMPDIR:-/tmp}/varenmix-windows.XXXXXX")
trap 'rm -rf "$home"' EXIT
for test in "$bin"/ui_test_*; do
    XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" XDG_DATA_HOME="$home/data" \
        VARENMIX_SCREENSHOTS="$docs" QT_QPA_PLATFORM=offscreen "$test" >/dev/null 2>&1 ||
        echo "make-window-screenshots: $(basename "$test") failed" >&2
done
ls "$docs"/screenshot-*.png
