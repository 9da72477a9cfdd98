#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and tests each preset.
# Usage: scripts/test.sh [PRESET...]    (default: release sanitize)
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_missing_packages
"$root/scripts/format.sh" --check
(($#)) || set -- release sanitize
for preset in "$@"; do
    build "$preset"
    (cd "$root" && ctest --preset "$preset" --parallel "$(nproc)")
done
