#!/usr/bin/env bash
# Times the game's benchmark beside the peer, a scene of a battle's size with no game in it on a general-purpose
# engine, and prints the medians of each and the game's ratios to the peer. The two run in turn, so that the load of a
# busy machine falls on both alike; only these ratios mean anything.
#
#   tools/compare_with_peer.sh PEER_FOLDER [PLAYTEST]
#
# PLAYTEST defaults to the release build's. Settings, from the environment:
#   PEER_RUNNER  the engine's runner (default godot3-runner, from the Debian package of that name)
#   RUNS         runs of each (default 3)
# The peer needs a display; it gets a virtual one from xvfb-run (package xvfb). The game draws offscreen.
set -euo pipefail

usage() {
    sed -n '2,12s/^# \{0,1\}//p' "$0" >&2
    exit 2
}

(($# >= 1 && $# <= 2)) || usage
peer=$(realpath "$1")
playtest=$(realpath "${2:-$(dirname "$0")/../build/release/playtest}")
runner=${PEER_RUNNER:-godot3-runner}
runs=${RUNS:-3}
[[ -d $peer ]] || { echo "No peer at $peer" >&2; exit 2; }
[[ -x $playtest ]] || { echo "No game at $playtest: build it first" >&2; exit 2; }
command -v "$runner" >/dev/null || { echo "No $runner: install it, or name another in PEER_RUNNER" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A number from KEY VALUE lines, or from one line of JSON.
field() {
    sed -nE "s/.*(^|\")$2\"? *[: ] *([0-9.]+).*/\2/p" "$1" | tail -1
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

for ((run = 1; run <= runs; ++run)); do
    echo "Run $run of $runs: the peer" >&2
    out=$scratch/peer_$run
    HOME=$(mktemp -d -p "$scratch") xvfb-run -a -s '-screen 0 1280x1024x24' /usr/bin/time -f 'rss_kb %M' \
        "$runner" --audio-driver Dummy --path "$peer" >"$out" 2>&1 || { cat "$out" >&2; exit 1; }
    echo "$(field "$out" frame_ms) $(field "$out" first_frame_ms) $(field "$out" rss_kb)" >>"$scratch/peer"

    echo "Run $run of $runs: the game" >&2
    out=$scratch/game_$run
    echo bench | "$playtest" --data-dir "$(mktemp -d -p "$scratch")" - >"$out" 2>&1 || { cat "$out" >&2; exit 1; }
    echo "$(field "$out" battle_frame_ms) $(field "$out" hub_frame_ms) $(field "$out" first_frame_ms)" \
        "$(field "$out" rss_mb)" >>"$scratch/game"
done

column() {
    awk -v n="$2" '{ print $n }' "$scratch/$1" | median
}

peer_frame=$(column peer 1)
peer_start=$(column peer 2)
peer_kb=$(column peer 3)
battle=$(column game 1)
hub=$(column game 2)
start=$(column game 3)
game_mb=$(column game 4)

awk -v pf="$peer_frame" -v ps="$peer_start" -v pm="$peer_kb" -v b="$battle" -v h="$hub" -v s="$start" -v m="$game_mb" \
    -v runs="$runs" 'BEGIN {
        printf "Medians of %d runs each, taken in turn\n", runs
        printf "%-24s %10s %10s %7s\n", "", "game", "peer", "ratio"
        printf "%-24s %10.2f %10.2f %7.2f\n", "battle frame (ms)", b, pf, b / pf
        printf "%-24s %10.2f %10.2f %7.2f\n", "hub frame (ms)", h, pf, h / pf
        printf "%-24s %10.0f %10.0f %7.2f\n", "start to first picture (ms)", s, ps, s / ps
        printf "%-24s %10.0f %10.0f %7.2f\n", "peak memory (MB)", m, pm / 1024, m * 1024 / pm
    }'
