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

# kill_at_mark FIRST: plays the script FIRST with its standard input left open, so that the game
# stands still once the script is done, waits for the line "mark=" printed at its end (a `get mark`),
# and kills the game there with SIGKILL.
kill_at_mark() {
    local printed="$data.out" fifo="$data.in" tries=0
    mkfifo "$fifo"
    "$playtest" --data-dir "$data" --now "$now" <"$fifo" >"$printed" 2>/dev/null &
    local game=$!
    exec 3>"$fifo"
    printf '%s\nget mark\n' "$1" >&3
    while ! grep -qx 'mark=' "$printed" && [ "$tries" -lt 600 ] && kill -0 "$game" 2>/dev/null; do
        sleep 0.1
        tries=$((tries + 1))
    done
    grep -qx 'mark=' "$printed" || { echo "FAILED: the first run did not reach its mark"; status=1; }
    kill -9 "$game"
    wait "$game" 2>/dev/null
    exec 3>&-
    rm -f "$fifo" "$printed"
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
