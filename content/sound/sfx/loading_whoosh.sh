# The loading page opens on a machine: a rising whoosh into a sparkling chime.
source "$SYNTH"
whoosh="$(part)"
gen "$whoosh" synth 0.55 pinknoise gain -6 sinc 400-6000 fade h 0.4 0.55 0.15
rise="$(part)"
gen "$rise" synth 0.5 sine 300-1200 fade h 0.3 0.5 0.2 gain -16
parts=("$whoosh" "$rise")
at=0.45
for freq in 1568 1976 2349 3136; do
    p="$(part)"
    strike "$p" "$freq" 0.7 -6 1 2.0 3.0
    place "$p" "$at"
    parts+=("$p")
    at="$(awk -v a="$at" 'BEGIN { print a + 0.06 }')"
done
mixdown "$OUT" "${parts[@]}"
