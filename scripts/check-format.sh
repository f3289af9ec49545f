#!/bin/sh

# SPDX-FileCopyrightText: 2026 color_management developers
# SPDX-License-Identifier: MIT

# Fails when a C++ file of the tree differs from what .clang-format asks for.
#
#   scripts/check-format.sh          # check
#   scripts/check-format.sh --fix    # reformat in place
set -eu
cd "$(dirname "$0")/.."

files=$(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    # shellcheck disable=SC2086
    clang-format -i $files
else
    # shellcheck disable=SC2086
    clang-format --dry-run --Werror $files
fi
