#!/usr/bin/env bash
# The day's wheel survives a kill on either side of its SPIN. Killed while it turns, the next launch
# has paid the prize the uncut spin pays, exactly once, and the lobby's DAILY BONUS button brings no
# second wheel that day; killed before the spin, the button brings the wheel again, and its spin
# pays once.
#   daily_wheel_kill.sh PLAYTEST
set -uo pipefail
playtest="$1"
now=2026-01-05T12:00:00
source "$(dirname "$0")/kill_relaunch.sh"

# kill_at_mark FIRST: plays the script FIRST and kills the game where it ends.
kill_at_mark() {
    play_then_kill "$1" "$data.out"
    rm -f "$data.out"
}

# The first launch of the day: the sign-in (500 coins), then the wheel.
to_the_wheel="set money text 1000000
launch
tap DailyBonusPanel(Clone)/Frame/Content/Collect
wait 6"
spin="tap DailyBonus/Face/Spin"
# The launch chest closed, the lobby's button for the wheel.
open="tap BottomBar/DailyBonus
wait 1"
# The prize of the uncut spin, from the same start on a folder of its own.
uncut="$("$playtest" --data-dir "$data.uncut" --now "$now" 2>&1 <<<"$to_the_wheel
$spin
wait 8
get money")"
rm -rf "$data.uncut"
paid="$(sed -n 's/^money=//p' <<<"$uncut" | tail -1)"
[[ "$paid" =~ ^[0-9]+$ ]] && [ "$paid" -gt 1000500 ] || { echo "FAILED: the uncut spin paid nothing: $uncut"; exit 1; }

echo "--- killed while the wheel turns"
kill_at_mark "$to_the_wheel
$spin
wait 1"
after="launch
settle
get money
$open
buttons
quit
launch
wait 3
get money"
output="$("$playtest" --data-dir "$data" --now "$now" 2>&1 <<<"$after")"
expect_lines "$output" "^money=$paid$"
[ "$(grep -c "^money=$paid$" <<<"$output")" = 2 ] || { echo "FAILED: the prize was not paid exactly once"; status=1; }
grep -q "DailyBonus/Face/Spin" <<<"$output" && { echo "FAILED: the spun wheel was offered again"; status=1; }

echo "--- killed before the spin"
rm -rf "$data" && mkdir "$data"
kill_at_mark "$to_the_wheel"
output="$("$playtest" --data-dir "$data" --now "$now" 2>&1 <<<"launch
settle
get money
$open
$spin
wait 8
get money
quit
launch
settle
get money
$open
buttons")"
expect_lines "$output" "^money=1000500$"
won="$(sed -n 's/^money=//p' <<<"$output" | sed -n 2p)"
[[ "$won" =~ ^[0-9]+$ ]] && [ "$won" -gt 1000500 ] || { echo "FAILED: the wheel offered again paid nothing"; status=1; }
[ "$(sed -n 's/^money=//p' <<<"$output" | sed -n 3p)" = "$won" ] || { echo "FAILED: the prize was paid again"; status=1; }
grep -q "DailyBonus/Face/Spin" <<<"$output" && { echo "FAILED: the wheel was offered after its spin"; status=1; }
exit $status
