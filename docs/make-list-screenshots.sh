#!/bin/sh
# Takes the element lists of the sample project and their property dialogs,
# rendered without a screen: docs/screenshot-machinelist.png,
# docs/screenshot-phaselist.png, and the properties of a cycle, a phase, a
# machine cycle, a cycle group, a machine key and a key function
# (docs/screenshot-cycleproperties.png, -phaseproperties.png,
# -machinecycleproperties.png, -cyclegroupproperties.png,
# -machinekeyproperties.png, -keyfunctionproperties.png). The journey of
# make-screenshots.sh takes the machine list again, connected, under X.
# Needs a build (BUILD_DIR, default build/).
# Usage: docs/make-list-screenshots.sh
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
bin=$(cd "$BUILD_DIR/bin" && pwd)

# Private settings: the windows open at their first-start places and sizes.
home=$(mktemp -d "${TMPDIR:-/tmp}/varenmix-lists.XXXXXX")
trap 'rm -rf "$home"' EXIT
XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" XDG_DATA_HOME="$home/data" \
    QT_QPA_PLATFORM=offscreen "$bin/varenmix-grab-lists" docs
