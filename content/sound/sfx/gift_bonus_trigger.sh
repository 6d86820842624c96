# The gift collector is full: a handbell rings out twice over a rising shimmer.
source "$SYNTH"
shimmer="$(part)"
gen "$shimmer" synth 1.6 pinknoise gain -16 highpass 3000 fade q 0.4 1.6 0.8
parts=("$shimmer")
for at in 0 0.45 1.1 1.55; do
    p="$(part)"
    strike "$p" 1568 1.4 -3 1 2.01 3.2 4.5
    place "$p" "$at"
    parts+=("$p")
done
mixdown "$OUT" "${parts[@]}"
