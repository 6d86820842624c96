#!/usr/bin/env bash
# A classic machine's win is owed from the moment its reels draw their stops and credited only after
# its popup has counted it up; a game killed in between, while the reels roll or the popup counts,
# still gets the win at the next launch, before the lobby.
#   classic_win_kill.sh PLAYTEST [SECONDS]   (the kill comes SECONDS after the tap: 3.5 by default,
#                                              while the popup counts; 0.5 while the reels roll)
set -uo pipefail
playtest="$1"
cut="${2:-3.5}"
now=2026-01-05T12:00:00
source "$(dirname "$0")/kill_relaunch.sh"

# The first spin of the pirate machine at its first bet wins 120 coins, credited some 5 s after the
# tap. The script stops at the cut and waits for its next command, so the kill lands there, whatever
# the speed of the build.
printed="$(mktemp)"
play_then_kill "$(printf '%s\n' "set level int 40" launch lobby "tap Machine5" "wait 0.5" \
    "tap IntroducePage/Strip/Card1/Bet0" "wait 3" "get money" "tap BottomBar/Spin" "wait $cut" "get money" \
    "get owed.Classic.Win")" "$printed"
expect_lines "$(cat "$printed")" "^money=15500$" "^money=15380$" "^owed.Classic.Win=120$"
rm -f "$printed"

output="$("$playtest" --data-dir "$data" --now "$now" 2>&1 <<<"launch
scene
get money
quit")"
expect_lines "$output" "^HomePage$" "^money=15500$"
exit $status
