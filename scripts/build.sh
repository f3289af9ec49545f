#!/bin/sh
# Configures and builds the library, the drawing-resources tool and the
# tests into build/ (or $BUILD_DIR), with Ninja.
#
#   scripts/build.sh                          # RelWithDebInfo in build/
#   BUILD_DIR=out BUILD_TYPE=Debug scripts/build.sh
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
cmake --build "$build" --parallel "$(nproc)"
