# The game itself starts, takes a click on Start, loads its first level, and saves when it is told to end.
source "$(dirname "$0")/desktop.sh"

said() { grep -q "$1" "$folder/output"; }
starts_on_a_click() { point_at 0 -36 && xdotool click 1 && said "stage_start id=1"; }

# Also where its address space is limited, as on a machine with little memory and no swap; but for the build with
# the address sanitizer, which sets aside terabytes of address space for its own books before the game starts. (Not
# `ldd | grep -q`: grep stops reading at the first match, and under pipefail ldd's broken pipe then fails the test.)
[[ $(ldd "$programs/trevanok") == *libasan* ]] || ulimit -v 4194304
launch trevanok --window 270x480 --verbose
eventually said "guide_step id=1"
eventually starts_on_a_click
cp "$folder/ZkData" "$folder/before"
sleep 6  # The loading screen, and the first steps of the level.
quit
! cmp -s "$folder/ZkData" "$folder/before" || fail "Quitting did not write the save"
