#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
# Usage: scripts/play.sh [--build-only] [options of the game]
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_missing_packages
build release trevanok playtest
for argument in "$@"; do
    [[ $argument != --build-only ]] || exit 0
done
exec "$root/build/release/trevanok" "$@"
