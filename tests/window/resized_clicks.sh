# Clicks reach the right button whatever the window's shape, and nothing on the bars beside the picture.
source "$(dirname "$0")/desktop.sh"

clicked() { [[ $(xargs <"$folder/output") == "$1" ]]; }

launch window_sample --window 360x640
expected=()
for shape in "1000 500" "300 900"; do
    xdotool windowsize --sync "$window" $shape
    sleep 1
    xdotool mousemove --window "$window" 60 440 click 1
    point_at 200 -700 && xdotool click 1
    point_at -200 -700 && xdotool click 1
    expected+=(Right Left)
    eventually clicked "${expected[*]}"
done
quit
