# loop
# The wheel waits for its tap: a soft sparkling pulse, 1.2 s so it loops without a seam.
source "$SYNTH"
LEN=1.2
parts=()
for i in 0 1 2 3; do
    p="$(part)"
    strike "$p" "$(awk -v i="$i" 'BEGIN { printf "%d", 1568 + (i % 2) * 523 }')" 0.25 -10 1 2.0
    place "$p" "$(awk -v i="$i" 'BEGIN { printf "%.2f", i * 0.3 }')"
    parts+=("$p")
done
pad="$(part)"
gen "$pad" synth "$LEN" sine 523 sine 784 gain -22 tremolo 5 40
parts+=("$pad")
mixdown "$WORK/mix.wav" "${parts[@]}"
sox "$WORK/mix.wav" "$OUT" trim 0 "$LEN"
