#!/usr/bin/env bash
# A second launch on the data folder of a first one reaches the lobby after the short wait: with no
# server host the first launch looks up the country and leaves nothing else to wait for. The
# 15-minute gift, stamped as collected when the second launch starts, still reads 14:58 or more in
# the lobby. The first launch takes its long wait, and neither saves a configuration.
#   second_launch.sh PLAYTEST
set -uo pipefail
playtest="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
first="$("$playtest" --data-dir "$data" --now 2026-03-01T09:00:00 2>&1 <<<"launch
get countryCode
quit")"
code1=$?
# 639079560000000000 is 2026-03-01 10:00:00 in date ticks, the second launch's start.
second="$("$playtest" --data-dir "$data" --now 2026-03-01T10:00:00 2>&1 <<<"set fifteen_minutes_count text 639079560000000000
launch
texts
quit")"
code2=$?
echo "$first"
echo "$second"
status=0
[ "$code1" = 0 ] && [ "$code2" = 0 ] || { echo "FAILED: exit codes $code1 and $code2"; status=1; }
grep -Eq '^countryCode=[A-Z]{2}$' <<<"$first" || { echo "FAILED: the first launch stored no country"; status=1; }
grep -Eq 'FreeGift/Waiting/Time: (14:5[89]|15:00)$' <<<"$second" ||
    { echo "FAILED: the second launch was slow to reach the lobby"; status=1; }
saved="$(find "$data" -name '*_online.json')"
[ -z "$saved" ] || { echo "FAILED: configurations were saved: $saved"; status=1; }
exit $status
