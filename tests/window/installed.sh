# Installed into a prefix of its own, the game is listed well for a desktop, starts from its menu entry in any folder,
# draws its first screen from the installed assets alone, and keeps the save in the player's data folder.
source "$(dirname "$0")/desktop.sh"

prefix=$folder/prefix
cmake --install "$programs" --prefix "$prefix" >/dev/null
share=$prefix/share
entry=$(echo "$share/applications/"*.desktop)
desktop-file-validate "$entry" || fail "The desktop entry is not valid"
appstreamcli validate --no-net --explain "$share/metainfo/"*.metainfo.xml || fail "The metainfo is not valid"

icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 22 24 32 48 64 128 256 512; do
    file=$share/icons/hicolor/${size}x$size/apps/$icon.png
    [[ $(file -b "$file") == "PNG image data, $size x $size,"* ]] || fail "No $size-pixel icon: $(file "$file")"
done
[[ -s $share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "No scalable icon"
[[ ! -e $prefix/bin/playtest ]] || fail "The playtest tool was installed"
program=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
[[ $program == "$prefix/bin/trevanok" ]] || fail "The menu entry starts \"$program\""

find "$prefix" | sort >"$folder/installed"
mkdir "$folder/elsewhere" "$folder/home"
cd "$folder/elsewhere"
env -u XDG_DATA_HOME HOME="$folder/home" "$program" --language en --window 270x480 --verbose >"$folder/output" 2>&1 &
pid=$!
running_with_a_window() {
    kill -0 "$pid" 2>/dev/null || fail "It stopped: $(<"$folder/output")"
    find_window
}
eventually running_with_a_window
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
# Each answer is taken whole before it is searched: a reader that stops at the first match would kill the writer with
# SIGPIPE, and pipefail would take that for a failed check.
window_of_our_class() {
    local windows_of_class
    windows_of_class=$(xdotool search --classname "^$class\$" 2>/dev/null) && grep -qx "$window" <<<"$windows_of_class"
}
eventually window_of_our_class
icon=$(xprop -id "$window" _NET_WM_ICON)
[[ $icon == *'Icon (128 x 128)'* ]] || fail "The window has no icon of its own: ${icon:0:80}"
eventually grep -q "guide_step id=1" "$folder/output"
# The hub comes in from a dark screen, in a second or, on a busy machine, longer.
picture=$programs/installed_game.png
colourful() {
    colours=$("$programs/window_picture" "$window" "$picture")
    ((colours > 1000))
}
end=$((SECONDS + 120))
until colourful; do
    ((SECONDS < end)) || fail "The window shows only $colours colours; see $picture"
    sleep 0.5
done
echo "$colours colours"
quit

[[ -s $folder/home/.local/share/trevanok/ZkData ]] || fail "No save in the player's data folder"
find "$prefix" | sort | cmp -s - "$folder/installed" || fail "The game wrote into its installation"
