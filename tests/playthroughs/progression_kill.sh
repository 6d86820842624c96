#!/usr/bin/env bash
# Rewards shown as collected survive a kill and are not offered again: a game killed right after the
# day's sign-in and the 15-minute gift has both in its store, and the next launch pays neither again.
#   progression_kill.sh PLAYTEST
set -uo pipefail
playtest="$1"
now=2026-01-05T12:00:00
source "$(dirname "$0")/kill_relaunch.sh"

output="$(kill_then_relaunch 10 "set money text 100000
launch
settle
wait 2
settle
tap GetCoins
wait 1
wait 100000" "launch
get money
get LianxuDengLu
texts
quit")"
# 100,000 + day 1 (500) + the gift (200); no sign-in on the same day, and the gift waits.
expect_lines "$output" "^money=100700$" "^LianxuDengLu=1$" "FreeGift/Waiting/Time: 1[45]:[0-9]{2}$"
grep -q "DailyBonusPanel" <<<"$output" && { echo "FAILED: the sign-in opened again"; status=1; }
exit $status
