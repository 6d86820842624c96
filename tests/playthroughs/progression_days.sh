#!/usr/bin/env bash
# Eight days of the lobby: progression_days.playtest from 09:00 on the first day, then
# progression_days_back.playtest on the same data with the clock set back, behind the last opening
# and on the day before it. What the store holds and the coins after each step must come in this order.
#   progression_days.sh PLAYTEST SCRIPT
set -uo pipefail
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# A seed whose fifty pirate spins bring no pick bonus, which would wait for picks.
first="$("$1" --data-dir "$data" --seed 5 --now 2026-03-01T09:00:00 "$2" 2>&1)"
code1=$?
back="$("$1" --data-dir "$data" --now 2026-03-04T10:00:00 "${2%.playtest}_back.playtest" 2>&1)"
code2=$?
output="$first
$back"
echo "$output"
got="$(grep -E '^(LianxuDengLu|money|slotSpin50process)=' <<<"$output" | paste -sd' ')"
prizes='(500|2000|800|5000|1000|3000|1500|10000)'
# Day 1: streak 1 and day 1's 500 coins on the first 15,000; the 15-minute gift (200) and a first
# mega bonus step (1,000 at level 40) on 0. The same day: streak 1 still, the gift again after its
# wait, and the spin task counted to 25, then after a restart to 49 and 50 (coins checked below).
# Days 2 and 3, then a missed day. With the clock set back: nothing paid on 1,000, streak 1; then
# days 2 and 3 again, the day's wheel's prize on 7 and nothing more from it on 0; three more mega
# steps (3,000 on 0), the mega wheel's prize on 0, and nothing more from the gift.
want="^LianxuDengLu=1 money=15500 money=1200 LianxuDengLu=1 money=200 slotSpin50process=25 slotSpin50process=49 money=([0-9]+) money=([0-9]+) slotSpin50process=50 LianxuDengLu=2 LianxuDengLu=3 LianxuDengLu=1 money=1000 LianxuDengLu=1 LianxuDengLu=2 money=(507|2007|807|5007|1007|3007|1507|10007) money=0 LianxuDengLu=3 money=3000 money=$prizes money=\\4$"
status=0
[ "$code1" = 0 ] && [ "$code2" = 0 ] || { echo "FAILED: exit codes $code1 and $code2"; status=1; }
grep -Eq -- "$want" <<<"$got" || { echo "FAILED: got: $got"; status=1; }
grep -q 'ResultPanel/Frame/Amount/Number: +0$' <<<"$output" || { echo "FAILED: no +0 for a clock set back"; status=1; }
# The spin that finishes the task pays its 2,000 coins with the spin's own win, less the bet.
before="$(sed -nE 's/.*slotSpin50process=49 money=([0-9]+) .*/\1/p' <<<"$got")"
after="$(sed -nE 's/.*slotSpin50process=49 money=[0-9]+ money=([0-9]+) .*/\1/p' <<<"$got")"
bet="$(grep -E '^Canvas/BottomBar/TotalBet/Label: ' <<<"$first" | tail -1 | sed -E 's/.*: //; s/,//g')"
win="$(grep -E '^Canvas/BottomBar/Win/Label: ' <<<"$first" | tail -1 | sed -E 's/.*: //; s/,//g')"
if [ -z "$before" ] || [ -z "$after" ] || [ -z "$bet" ] || [ -z "$win" ] ||
    [ "$((after - before))" != "$((2000 + win - bet))" ]; then
    echo "FAILED: the finishing spin took ${before:-?} to ${after:-?} with bet ${bet:-?} and win ${win:-?}"
    status=1
fi
exit $status
