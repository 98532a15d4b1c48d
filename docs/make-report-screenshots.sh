#!/bin/sh
# Takes docs/screenshot-windowselection.png and docs/screenshot-printpreview.png:
# the window selection of "Print data" and "Export data", and the print
# preview of the sample project's report, rendered without a screen. Needs a
# build (BUILD_DIR, default build/).
# Usage: docs/make-report-screenshots.sh
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
bin=$(cd "$BUILD_DIR/bin" && pwd)

# Private settings: the windows open at their first-start places and sizes.
home=$(mktemp -d "${TMPDIR:-/tmp}/varenmix-report.XXXXXX")
trap 'rm -rf "$home"' EXIT
XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" XDG_DATA_HOME="$home/data" \
    QT_QPA_PLATFORM=offscreen "$bin/varenmix-grab-report" docs
