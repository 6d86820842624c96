# loop
# The board draws an offer: a snare roll, exactly 0.5 s so it loops.
source "$SYNTH"
LEN=0.5
parts=()
for i in $(seq 0 9); do
    p="$(part)"
    gen "$p" synth 0.04 whitenoise gain -8 bandpass 1800 1q fade q 0.001 0.04 0.035
    place "$p" "$(awk -v i="$i" 'BEGIN { printf "%.3f", i * 0.05 }')"
    parts+=("$p")
done
mixdown "$WORK/mix.wav" "${parts[@]}"
sox "$WORK/mix.wav" "$OUT" trim 0 "$LEN"
