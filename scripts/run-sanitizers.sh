#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 color_management developers
# SPDX-License-Identifier: MIT

# The whole test suite under AddressSanitizer + UndefinedBehaviorSanitizer
# (LeakSanitizer included), then the tests labelled "tsan" (the concurrency
# stress tests) under ThreadSanitizer. Both are CMake presets of this
# project; the tests carry the sanitizers' runtime options themselves, so a
# plain ctest in either build directory runs them the same way.
#
#   scripts/run-sanitizers.sh [asan|tsan|all]      (default: all)
#
#   ASAN_BUILD_DIR, TSAN_BUILD_DIR   build directories (default: build/asan, build/tsan)
#   CM_JOBS                          parallel build and test jobs (default: all cores)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
which=${1:-all}
jobs=${CM_JOBS:-$(nproc)}
cd "$root"

run_asan() {
    local build=${ASAN_BUILD_DIR:-$root/build/asan}
    echo "== AddressSanitizer + UndefinedBehaviorSanitizer: $build"
    cmake --preset asan -B "$build" >/dev/null
    cmake --build "$build" -j "$jobs"
    (cd "$build" && ctest --output-on-failure --no-tests=error -j "$jobs")
}

run_tsan() {
    local build=${TSAN_BUILD_DIR:-$root/build/tsan}
    echo "== ThreadSanitizer: $build"
    cmake --preset tsan -B "$build" >/dev/null
    # Only what the labelled tests need: test names are their targets' names.
    local tests
    tests=$(cd "$build" && ctest -N -L '^tsan$' | sed -n 's/^ *Test *#[0-9]*: *//p')
    [ -n "$tests" ] || { echo "run-sanitizers: no test is labelled tsan" >&2; exit 1; }
    # shellcheck disable=SC2086 # one target per word
    cmake --build "$build" -j "$jobs" --target $tests
    (cd "$build" && ctest --output-on-failure --no-tests=error -j "$jobs" -L '^tsan$')
}

case $which in
    asan) run_asan ;;
    tsan) run_tsan ;;
    all)
        # Both run, whatever the first found; each in a shell of its own,
        # where the first failing step still ends it.
        status=0
        bash "$0" asan || status=1
        bash "$0" tsan || status=1
        exit $status
        ;;
    *) echo "usage: $0 [asan|tsan|all]" >&2; exit 2 ;;
esac
