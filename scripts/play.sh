#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; or installs the game for the desktop's menu.
# Usage: scripts/play.sh [--build-only] [options of the game]
#        scripts/play.sh --install [PREFIX]    (default: ~/.local)
set -euo pipefail
source "$(dirname "$0")/common.sh"

# install_game PREFIX: installs the game there and leaves beside its assets a script that removes it again: the files
# it installed, and the folders that it made and that are empty once they are gone.
install_game() {
    local prefix assets stage remover folder
    prefix=$(realpath -m "$1")
    assets=$prefix/share/games/trevanok
    remover=$assets/remove.sh
    build release trevanok

    # A trial install elsewhere shows which folders the real one will make.
    stage=$(mktemp -d)
    DESTDIR=$stage cmake --install "$root/build/release" --prefix "$prefix" >/dev/null
    local made=()
    while IFS= read -r folder; do
        [[ -d $prefix/$folder ]] || made+=("$prefix/$folder")
    done < <(cd "$stage$prefix" && find . -mindepth 1 -type d -printf '%P\n' | sort -r)
    rm -rf "$stage"

    cmake --install "$root/build/release" --prefix "$prefix" >/dev/null
    {
        echo "#!/usr/bin/env bash"
        echo "# Removes the game installed in $prefix. The save, in the player's own data folder, stays."
        echo "set -e"
        # One file a line, as cmake lists them, with no newline after the last.
        echo "xargs -d '\n' rm -f -- <<'EOF'"
        cat "$root/build/release/install_manifest.txt"
        printf '\nEOF\n'
        printf 'rm -rf -- %q\n' "$assets"
        for folder in "${made[@]}"; do
            [[ $folder == "$assets" || $folder == "$assets"/* ]] || printf 'rmdir --ignore-fail-on-non-empty -- %q\n' "$folder"
        done
        echo "echo 'Trevanok is removed. Its save is kept.'"
    } >"$remover"
    echo "Installed in $prefix: $(grep -c '' "$root/build/release/install_manifest.txt") files." \
        "Start it from the menu, or with $(printf %q "$prefix/bin/trevanok")."
    echo "To remove it: bash $(printf %q "$remover")"
    echo "Your save, in ${XDG_DATA_HOME:-$HOME/.local/share}/trevanok, is kept either way."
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
