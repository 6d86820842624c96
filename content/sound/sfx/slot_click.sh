# Choosing a machine: a deep push, then a sparkle running up.
source "$SYNTH"
push="$(part)"
gen "$push" synth 0.12 sine 220-90 fade q 0.002 0.12 0.1
parts=("$push")
at=0.05
for freq in 1760 2349 2793 3520; do
    p="$(part)"
    strike "$p" "$freq" 0.3 -9 1 2.0
    place "$p" "$at"
    parts+=("$p")
    at="$(awk -v a="$at" 'BEGIN { print a + 0.04 }')"
done
mixdown "$OUT" "${parts[@]}"
