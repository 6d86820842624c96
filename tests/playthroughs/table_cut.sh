#!/usr/bin/env bash
# A table round cut short after its draw pays its return at the next launch, once: the roulette spin
# and the baccarat hand, each cut by the quit word and by SIGKILL, on a fresh data folder. A round
# left by the table's own back button gives its return up, stake taken, at once and at every launch.
#   table_cut.sh PLAYTEST
set -uo pipefail
playtest="$1"
now=2026-01-05T12:00:00
source "$(dirname "$0")/kill_relaunch.sh"

relaunch="launch
get money
quit
launch
get money"

for how in quit kill; do
    # A spin of 100 on red pays nothing (29 comes); the repeat with 10 more on zero takes 110, and red
    # comes: the cut spin owes 200.
    rm -rf "${data:?}"/*
    output="$(cut_then_relaunch $how "launch
table roulette
drag Chip3 Areas/Red 0 -100
tap BottomBar/Spin
wait 10
tap CleanOrRepeat
wait 1
drag Chip1 Areas/Zero 0 -100
tap BottomBar/Spin
wait 2" "$relaunch")"
    echo "roulette, $how:"
    expect_lines "$output" "^money=14990$"
    grep -Ev '^money=14990$' <<<"$output" | grep -q '^money=' && { echo "FAILED: paid other than once"; status=1; }

    # 100 on the player, who wins the first hand: the cut deal owes 200.
    rm -rf "${data:?}"/*
    output="$(cut_then_relaunch $how "launch
table baccarat
drag Chip2 Player
tap Deal
wait 2" "$relaunch")"
    echo "baccarat, $how:"
    expect_lines "$output" "^money=15100$"
    grep -Ev '^money=15100$' <<<"$output" | grep -q '^money=' && { echo "FAILED: paid other than once"; status=1; }
done

# The same winning hand left by the back button while it is dealt: 100 taken, nothing paid.
rm -rf "${data:?}"/*
output="$(cut_then_relaunch quit "launch
table baccarat
drag Chip2 Player
tap Deal
wait 2
tap TopBar/Back
wait 3" "$relaunch")"
echo "baccarat, back:"
expect_lines "$output" "^money=14900$"
grep -Ev '^money=14900$' <<<"$output" | grep -q '^money=' && { echo "FAILED: a hand given up was paid"; status=1; }
exit $status
