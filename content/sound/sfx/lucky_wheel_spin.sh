# loop
# The wheel turning: the pegs ticking past the pointer, 0.5 s so it loops without a seam.
source "$SYNTH"
LEN=0.5
parts=()
for i in $(seq 0 9); do
    p="$(part)"
    gen "$p" synth 0.02 whitenoise gain -4 bandpass 3200 3q fade q 0.0005 0.02 0.018
    place "$p" "$(awk -v i="$i" 'BEGIN { printf "%.3f", i * 0.05 }')"
    parts+=("$p")
done
hum="$(part)"
gen "$hum" synth "$LEN" brownnoise gain -12 bandpass 300 1q
parts+=("$hum")
mixdown "$WORK/mix.wav" "${parts[@]}"
sox "$WORK/mix.wav" "$OUT" trim 0 "$LEN"
