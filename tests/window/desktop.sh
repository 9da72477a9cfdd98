# What the tests of the real window share. They run under xvfb-run, with the build folder as their argument.
set -euo pipefail
programs=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# A walk of the tree of windows fails outright when it meets one of the windows that SDL makes and destroys while it
# starts, or a message box that has just been closed: every walk is tried again until one sees the tree whole.
find_window() {
    window=$(xdotool search --onlyvisible --name '^Trevanok$' 2>/dev/null)
}

# window_tree: every window under the root, one a line, as xwininfo lists them.
window_tree() {
    local tree tries
    for ((tries = 0; tries < 100; tries++)); do
        tree=$(xwininfo -root -tree 2>/dev/null) && printf '%s\n' "$tree" && return
        sleep 0.05
    done
    fail "The tree of windows could not be read"
}

# launch PROGRAM [OPTION...]: sets $pid and $window. What it prints goes to $folder/output.
launch() {
    "$programs/$1" --data-dir "$folder" --language en "${@:2}" >"$folder/output" 2>&1 &
    pid=$!
    eventually find_window
    xdotool windowmove --sync "$window" 0 0
}

# point_at X Y: moves the mouse to that point of the canvas, wherever the window's shape puts it.
point_at() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local tall=$((WIDTH * 16 / 9 < HEIGHT ? WIDTH * 16 / 9 : HEIGHT))
    xdotool mousemove --window "$window" $((WIDTH / 2 + $1 * tall / 1920)) $((HEIGHT / 2 - $2 * tall / 1920))
}

# eventually COMMAND...: until it succeeds, for up to two minutes.
eventually() {
    local end=$((SECONDS + 120))
    until "$@"; do
        ((SECONDS < end)) || fail "Never happened: $*. The program said: $(<"$folder/output")"
        sleep 0.2
    done
}

quit() {
    kill -TERM "$pid"
    wait "$pid" || fail "It did not quit cleanly: $(<"$folder/output")"
}
