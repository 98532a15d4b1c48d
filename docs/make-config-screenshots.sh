#!/bin/sh
# Takes docs/screenshot-configurationdata.png (the machine configuration data
# polled from the simulated mixer), docs/screenshot-operatingdata.png (the
# operating data dialog on its clamping-force tab),
# docs/screenshot-options.png and docs/screenshot-commmonitor.png (the
# communication monitor with a retry after an answer the simulated mixer held
# back), rendered without a screen by the test fixtures' program. Needs a
# configured build (BUILD_DIR, default build/).
# Usage: docs/make-config-screenshots.sh
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
cmake --build "$BUILD_DIR" --target ui_docpictures
bin=$(cd "$BUILD_DIR/bin" && pwd)
VARENMIX_PICTURES=$(pwd)/docs QT_QPA_PLATFORM=offscreen "$bin/ui_docpictures" --gtest_brief=1
