#!/bin/sh
# Takes the pictures of the windows that the lists and the technician's day
# do not show, rendered without a screen by the test fixtures' program
# (tests/ui/docpictures.cpp) on the sample project and the simulated mixer:
#   docs/screenshot-configurationdata.png           machine configuration data
#   docs/screenshot-configurationdataprotected.png  its protected part
#   docs/screenshot-operatingdata.png               operating data, clamping-force tab
#   docs/screenshot-cycleparameters.png             cycle parameters
#   docs/screenshot-options.png                     options
#   docs/screenshot-machineproperties.png           machine properties
#   docs/screenshot-port.png                        communication port
#   docs/screenshot-logon.png                       user logon
#   docs/screenshot-configcode.png                  configuration code
#   docs/screenshot-cyclechart.png                  the cycle chart of "Heavy paste"
#   docs/screenshot-commmonitor.png                 the communication monitor with a retry
# Needs a configured build (BUILD_DIR, default build/).
# Usage: docs/make-config-screenshots.sh
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
cmake --build "$BUILD_DIR" --target ui_docpictures
bin=$(cd "$BUILD_DIR/bin" && pwd)
VARENMIX_PICTURES=$(pwd)/docs QT_QPA_PLATFORM=offscreen "$bin/ui_docpictures" --gtest_brief=1
