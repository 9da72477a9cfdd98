# The game sleeps between frames, and draws nothing while its window is minimised, until it is brought back. Paused by
# another window taking the keyboard, it draws only when its window needs a new picture.
source "$(dirname "$0")/desktop.sh"

# The threads of the software rasteriser wake up for each picture and sleep between them, so the times any of them
# has slept tell whether anything was drawn.
rasteriser_wakes() {
    local task total=0
    for task in /proc/"$pid"/task/*; do
        [[ $(<"$task/comm") == llvmpipe* ]] || continue
        total=$((total + $(sed -n 's/^voluntary_ctxt_switches:\s*//p' "$task/status")))
    done
    echo "$total"
}

# How many of 40 looks, a twentieth of a second apart, find the game's main thread waiting for its next frame.
looks_asleep() {
    local look asleep=0
    for ((look = 0; look < 40; ++look)); do
        [[ $(</proc/"$pid"/wchan) == *nanosleep* ]] && asleep=$((asleep + 1))
        sleep 0.05
    done
    echo "$asleep"
}

# No window manager runs to minimise the window: it is done as one would, marking the window hidden and unmapping it.
minimise() {
    xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
    xdotool windowunmap --sync "$window"
}

restore() {
    xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE ''
    xdotool windowmap --sync "$window"
}

# Nothing else runs to take the keyboard: it is handed to the screen itself.
unfocus() {
    xdotool windowfocus --sync "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')"
}

drawing() {
    local before
    before=$(rasteriser_wakes)
    sleep 0.5
    (($(rasteriser_wakes) > before))
}

# Nothing drawn for two seconds.
still() {
    local before
    before=$(rasteriser_wakes)
    sleep 2
    (($(rasteriser_wakes) == before))
}

drew_since() {
    (($(rasteriser_wakes) > $1))
}

# within MESSAGE COMMAND...: fails with the message unless the command succeeds within two minutes. A busy machine
# can hold back for a while what the game does about its window, so each change is waited for, never timed.
within() {
    local message=$1 end=$((SECONDS + 120))
    shift
    until "$@"; do
        ((SECONDS < end)) || fail "$message"
    done
}

launch window_sample --window 270x480
[[ -n $(rasteriser_wakes) && $(rasteriser_wakes) -gt 0 ]] || fail "This test needs the software rasteriser"
eventually drawing

# Drawing as fast as it could, it would never be found asleep; the sample takes a few milliseconds a frame. On a busy
# machine a frame can take longer than its sixtieth of a second, and then the game rightly catches up instead of
# sleeping, so it has two minutes to be found asleep in one spell of looks.
asleep_in_a_spell() {
    (($(looks_asleep) >= 5))
}
within "It was never asleep while shown: it does not wait between frames" asleep_in_a_spell

minimise
within "It went on drawing while minimised" still

# Brought back, it draws its window anew; with nothing to give it the keyboard again, it stays paused.
before=$(rasteriser_wakes)
restore
within "It did not draw its window anew when it was brought back" drew_since "$before"
within "It went on drawing while paused, and its window needed no new picture" still
before=$(rasteriser_wakes)
xdotool windowsize --sync "$window" 300 500
within "It did not draw its window anew when it was resized while paused" drew_since "$before"
within "It went on drawing after its window was resized while paused" still

xdotool windowfocus --sync "$window"
eventually drawing
unfocus
within "It went on drawing after another window took the keyboard" still
xdotool windowfocus --sync "$window"
eventually drawing
quit
