# The lucky wheel appears: a whoosh up into a bright chord of bells.
source "$SYNTH"
whoosh="$(part)"
gen "$whoosh" synth 0.6 pinknoise gain -10 highpass 900 lowpass 3200 fade q 0.05 0.6 0.3
parts=("$whoosh")
for f in 1047 1319 1568 2093; do
    p="$(part)"
    strike "$p" "$f" 1.2 -4 1 2.0 3.0
    place "$p" 0.45
    parts+=("$p")
done
mixdown "$OUT" "${parts[@]}"
