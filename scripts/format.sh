#!/usr/bin/env bash
# Formats every source file; with --check, only reports the ones that are not formatted.
set -euo pipefail
source "$(dirname "$0")/common.sh"

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
cd "$root"
find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -P "$(nproc)" -n 32 clang-format "${mode[@]}"
