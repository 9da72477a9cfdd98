# Whatever keeps the game from starting is told in one line, with a failing exit code, and in a message box: a player
# who started the game from a menu sees no standard error.
source "$(dirname "$0")/desktop.sh"

# refuses WORDS BOX COMMAND...: BOX says whether a message box must show it too. A box is answered with Return.
refuses() {
    local said box shown=no
    timeout 60 "${@:3}" --data-dir "$folder/data" >"$folder/said" 2>&1 &
    local pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        # The box is no window that xdotool's search finds.
        box=$(window_tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Trevanok cannot start".*/\1/p')
        if [[ -n $box ]]; then
            shown=yes
            xdotool key --window "$box" Return 2>/dev/null || true
        fi
        sleep 0.2
    done
    wait "$pid" && fail "It ran: ${*:3}"
    said=$(grep -v 'sound' "$folder/said" || true)
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "Expected one line with \"$1\", got: $said"
    [[ $shown == "$2" ]] || fail "Expected a message box: $2, shown: $shown, for ${*:3}"
}

game=$programs/trevanok
refuses --help no "$game" --no-such-option
refuses 540x960 no "$game" --window wide
refuses display no env -u DISPLAY -u WAYLAND_DISPLAY "$game"
refuses "OpenGL ES 3" yes env MESA_GLES_VERSION_OVERRIDE=2.0 "$game"
echo '{"online": ' >"$folder/broken.json"
refuses broken.json yes "$game" --settings "$folder/broken.json"

# A second copy on the same data folder: this script holds it as the first would.
mkdir -p "$folder/data"
exec 9>"$folder/data/running.lock"
flock 9
refuses "Another copy" yes "$game"
exec 9>&-

cp "$game" "$folder/trevanok"
cp -rs "$programs/assets" "$folder/assets"
rm "$folder/assets/atlas/page0.png"
refuses page0.png yes "$folder/trevanok"
echo damaged >"$folder/assets/atlas/page0.png"
refuses page0.png yes "$folder/trevanok"
