#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 color_management developers
# SPDX-License-Identifier: MIT

# Builds the libFuzzer targets with clang (CMake preset "fuzz": ASan + UBSan,
# coverage for the library) and runs each target for a bounded time.
#
#   scripts/run-fuzzers.sh [SECONDS]
#
#   SECONDS or FUZZ_SECONDS   time per target, default 60; 0 runs each target
#                             until it finds something or is interrupted
#   FUZZ_TARGETS              names of the targets to run (default: all)
#   FUZZ_BUILD_DIR            build directory (default: build/fuzz)
#
# Each target's working corpus lives in the build directory, seeded from
# fuzz/corpus/<name>/, which the run never writes; a longer run goes on
# from where the last one stopped. A crash leaves the input that caused it
# in <build>/fuzz-artifacts/<name>/ and makes the script exit with 1.
# Replay one with: <build>/fuzz/<name>_fuzzer <file>
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-${FUZZ_SECONDS:-60}}
build=${FUZZ_BUILD_DIR:-$root/build/fuzz}
case $seconds in
    '' | *[!0-9]*) echo "run-fuzzers: SECONDS must be a whole number, not '$seconds'" >&2; exit 2 ;;
esac

cd "$root"
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target all

list=$build/fuzz/fuzzers.txt
[ -s "$list" ] || { echo "run-fuzzers: no fuzz targets in $list" >&2; exit 2; }

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/sanitizers/lsan.supp:print_suppressions=0}

failed=()
ran=0
while IFS=$'\t' read -r name program seeds dict; do
    if [ -n "${FUZZ_TARGETS:-}" ] && [[ " $FUZZ_TARGETS " != *" $name "* ]]; then
        continue
    fi
    ran=$((ran + 1))
    corpus=$build/fuzz-corpus/$name
    artifacts=$build/fuzz-artifacts/$name
    mkdir -p "$corpus" "$artifacts"
    args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1
          -artifact_prefix="$artifacts/")
    [ -n "$dict" ] && args+=(-dict="$dict")
    echo "== $name: ${seconds}s"
    # The outer limit only catches a fuzzer that stops answering.
    limit=()
    [ "$seconds" -gt 0 ] && limit=(timeout --kill-after=10 $((seconds + 120)))
    if ! "${limit[@]}" "$program" "${args[@]}" "$corpus" "$seeds" >"$build/fuzz-$name.log" 2>&1; then
        tail -n 40 "$build/fuzz-$name.log" >&2
        echo "== $name: FAILED (log: $build/fuzz-$name.log, inputs: $artifacts/)" >&2
        failed+=("$name")
    else
        grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done )' "$build/fuzz-$name.log" || true
        echo "== $name: passed"
    fi
done <"$list"

if [ "$ran" -eq 0 ]; then
    echo "run-fuzzers: no target matches FUZZ_TARGETS='${FUZZ_TARGETS:-}'" >&2
    exit 2
fi
if [ ${#failed[@]} -gt 0 ]; then
    echo "run-fuzzers: failed: ${failed[*]}" >&2
    exit 1
fi
