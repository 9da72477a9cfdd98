# Whatever keeps the game from starting is told in one line, with a failing exit code.
source "$(dirname "$0")/desktop.sh"

# refuses WORDS COMMAND...
refuses() {
    local said
    said=$(timeout 60 "${@:2}" --data-dir "$folder/data" 2>&1) && fail "It ran: ${*:2}"
    said=$(grep -v 'sound' <<<"$said")
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "Expected one line with \"$1\", got: $said"
}

game=$programs/trevanok
refuses --help "$game" --no-such-option
refuses 540x960 "$game" --window wide
refuses display env -u DISPLAY -u WAYLAND_DISPLAY "$game"
refuses "OpenGL ES 3" env MESA_GLES_VERSION_OVERRIDE=2.0 "$game"
echo '{"online": ' >"$folder/broken.json"
refuses broken.json "$game" --settings "$folder/broken.json"

cp "$game" "$folder/trevanok"
cp -rs "$programs/assets" "$folder/assets"
rm "$folder/assets/atlas/page0.png"
refuses page0.png "$folder/trevanok"
echo damaged >"$folder/assets/atlas/page0.png"
refuses page0.png "$folder/trevanok"
