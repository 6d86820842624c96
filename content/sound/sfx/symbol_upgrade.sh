# A symbol turns wild or climbs a level: a rising shimmer of bells.
source "$SYNTH"
parts=()
at=0
for f in 880 1175 1568 2093; do
    p="$(part)"
    strike "$p" "$f" 0.5 -3 1 2.0 3.0
    place "$p" "$at"
    parts+=("$p")
    at="$(awk -v a="$at" 'BEGIN { print a + 0.06 }')"
done
mixdown "$OUT" "${parts[@]}"
