#!/bin/sh

# SPDX-FileCopyrightText: 2026 color_management developers
# SPDX-License-Identifier: MIT

# Configures and builds the library, the drawing-resources tool and the
# tests into build/ (or $BUILD_DIR), with Ninja, against Qt 5; with
# COLOR_MANAGEMENT_QT_MAJOR=6 against Qt 6, into build-qt6/.
#
#   scripts/build.sh                          # RelWithDebInfo in build/
#   COLOR_MANAGEMENT_QT_MAJOR=6 scripts/build.sh   # the same in build-qt6/
#   BUILD_DIR=out BUILD_TYPE=Debug scripts/build.sh
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
qt_major=${COLOR_MANAGEMENT_QT_MAJOR:-5}
if [ "$qt_major" = 5 ]; then
    build=${BUILD_DIR:-$root/build}
else
    build=${BUILD_DIR:-$root/build-qt$qt_major}
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    -DCOLOR_MANAGEMENT_QT_MAJOR="$qt_major"
cmake --build "$build" --parallel "$(nproc)"
