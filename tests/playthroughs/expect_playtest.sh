#!/usr/bin/env bash
# Runs a playtest script and checks its exit code and output.
#   expect_playtest.sh PLAYTEST SCRIPT CODE [PATTERN...]
# PLAYTEST_ARGS, when set, holds options for playtest itself (words split at spaces).
# Each PATTERN (an extended regular expression) must match a line of what the run printed, standard
# output and error together. A line "shot FILE WxH" is added for each PNG the script wrote in the
# working folder, so a pattern can ask for a picture of the right size.
set -uo pipefail
playtest="$1" script="$2" want="$3"
shift 3
rm -f ./*.png
read -ra options <<<"${PLAYTEST_ARGS:-}"
output="$("$playtest" "${options[@]}" "$script" 2>&1)"
code=$?
for png in *.png; do
    [ -f "$png" ] || continue
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    size="$(od -An -tu1 -j16 -N8 "$png" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')"
    output+=$'\n'"shot $png $size"
done
echo "$output"
status=0
if [ "$code" != "$want" ]; then
    echo "FAILED: exit code $code, wanted $want"
    status=1
fi
for pattern in "$@"; do
    if ! grep -Eq -- "$pattern" <<<"$output"; then
        echo "FAILED: no line matches: $pattern"
        status=1
    fi
done
exit $status
