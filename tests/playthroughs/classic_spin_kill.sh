#!/usr/bin/env bash
# A classic spin's win is owed from the moment its reels draw their stops: a game killed while the
# reels still roll gets the win at the next launch, before the lobby.
#   classic_spin_kill.sh PLAYTEST
set -uo pipefail
playtest="$1"
now=2026-01-05T12:00:00
source "$(dirname "$0")/kill_relaunch.sh"

# The first spin of the pirate machine at its first bet wins 120 coins; half a second after the tap
# its reels are still rolling.
printed="$(mktemp)"
play_then_kill "$(printf '%s\n' "set level int 40" launch lobby "tap Machine5" "wait 0.5" \
    "tap IntroducePage/Strip/Card1/Bet0" "wait 3" "get money" "tap BottomBar/Spin" "wait 0.5" "get money" \
    "get owed.Classic.Win")" "$printed"
expect_lines "$(cat "$printed")" "^money=15500$" "^money=15380$" "^owed.Classic.Win=120$"
rm -f "$printed"

output="$("$playtest" --data-dir "$data" --now "$now" 2>&1 <<<"launch
scene
get money
quit")"
expect_lines "$output" "^HomePage$" "^money=15500$"
exit $status
