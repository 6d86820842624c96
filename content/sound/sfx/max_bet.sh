# Maximum bet: a fast rising arpeggio of struck bells ending on a bright chord.
source "$SYNTH"
parts=()
at=0
for freq in 784 988 1175 1568; do
    p="$(part)"
    strike "$p" "$freq" 0.5 -4 1 2.0 3.0
    place "$p" "$at"
    parts+=("$p")
    at="$(awk -v a="$at" 'BEGIN { print a + 0.055 }')"
done
chord="$(part)"
strike "$chord" 2093 0.8 -6 1 1.5 2.0 3.0
place "$chord" 0.24
parts+=("$chord")
mixdown "$OUT" "${parts[@]}"
