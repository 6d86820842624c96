#!/usr/bin/env bash
# Eight days of the lobby (progression_days.playtest): what the store holds and the coins after each
# step must come in this order.
#   progression_days.sh PLAYTEST SCRIPT
set -uo pipefail
output="$("$1" --now 2026-03-01T09:00:00 "$2" 2>&1)"
code=$?
echo "$output"
got="$(grep -E '^(LianxuDengLu|money)=' <<<"$output" | paste -sd' ')"
# Day 1: streak 1 and day 1's 500 coins on the first 15,000; the 15-minute gift (200) and one mega
# bonus step (150) on 0. The same day: streak 1 still, the gift again after its wait. Days 2 and 3,
# a missed day, a clock behind the last opening (nothing paid on 1,000), then days 2 and 3 again, the
# wheel's prize on 7, and nothing more from the wheel on 0.
want='^LianxuDengLu=1 money=15500 money=350 LianxuDengLu=1 money=200 LianxuDengLu=2 LianxuDengLu=3 LianxuDengLu=1 money=1000 LianxuDengLu=1 LianxuDengLu=2 money=(507|2007|807|5007|1007|3007|1507|10007) money=0 LianxuDengLu=3$'
status=0
[ "$code" = 0 ] || { echo "FAILED: exit code $code"; status=1; }
grep -Eq -- "$want" <<<"$got" || { echo "FAILED: got: $got"; status=1; }
grep -q 'ResultPanel/Frame/Amount/Number: +0$' <<<"$output" || { echo "FAILED: no +0 for a clock set back"; status=1; }
exit $status
