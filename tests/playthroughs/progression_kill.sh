#!/usr/bin/env bash
# Rewards shown as collected survive a kill and are not offered again: a game killed right after the
# day's sign-in and the 15-minute gift has both in its store, and the next launch pays neither again.
#   progression_kill.sh PLAYTEST
set -uo pipefail
playtest="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
now=2026-01-05T12:00:00

"$playtest" --data-dir "$data" --now "$now" >/dev/null 2>&1 <<'SCRIPT' &
set money text 100000
launch
settle
wait 2
settle
tap GetCoins
wait 1
wait 100000
SCRIPT
game=$!
sleep 10
kill -9 "$game"
wait "$game" 2>/dev/null

output="$("$playtest" --data-dir "$data" --now "$now" 2>&1 <<'SCRIPT'
launch
get money
get LianxuDengLu
texts
quit
SCRIPT
)"
echo "$output"
status=0
# 100,000 + day 1 (500) + the gift (200); no sign-in on the same day, and the gift waits.
for want in "^money=100700$" "^LianxuDengLu=1$" "FreeGift/Waiting/Time: 1[45]:[0-9]{2}$"; do
    grep -Eq -- "$want" <<<"$output" || { echo "FAILED: no line matches: $want"; status=1; }
done
grep -q "DailyBonusPanel" <<<"$output" && { echo "FAILED: the sign-in opened again"; status=1; }
exit $status
