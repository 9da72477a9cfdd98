#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; or installs the game for the desktop's menu.
# Usage: scripts/play.sh [--build-only] [options of the game]
#        scripts/play.sh --install [PREFIX]    (default: ~/.local)
set -euo pipefail
source "$(dirname "$0")/common.sh"

# install_game PREFIX: installs the game there, keeps the list of what it installed and says how to remove it.
install_game() {
    local prefix assets list
    prefix=$(realpath -m "$1")
    assets=$prefix/share/games/trevanok
    build release trevanok icons
    cmake --install "$root/build/release" --prefix "$prefix" >/dev/null
    list=$assets/installed_files.txt
    cp "$root/build/release/install_manifest.txt" "$list"
    echo "Installed in $prefix: $(wc -l <"$list") files. Start it from the menu, or with $prefix/bin/trevanok."
    echo "To remove it:"
    printf "  xargs -d '\\\\n' rm -f -- <%q && rm -r %q\n" "$list" "$assets"
}

install_missing_packages
if [[ ${1:-} == --install ]]; then
    install_game "${2:-$HOME/.local}"
    exit 0
fi
build release trevanok playtest
for argument in "$@"; do
    [[ $argument != --build-only ]] || exit 0
done
exec "$root/build/release/trevanok" "$@"
