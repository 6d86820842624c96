# loop
# The reels turning: a low whir under quick ticks, exactly 0.6 s so it loops without a seam.
source "$SYNTH"
LEN=0.6
whir="$(part)"
gen "$whir" synth "$LEN" brownnoise gain -8 bandpass 220 1.5q tremolo 20 40
parts=("$whir")
for i in $(seq 0 11); do
    p="$(part)"
    gen "$p" synth 0.018 whitenoise gain -6 bandpass 2400 2q fade q 0.0005 0.018 0.016
    place "$p" "$(awk -v i="$i" 'BEGIN { printf "%.3f", i * 0.05 }')"
    parts+=("$p")
done
mixdown "$WORK/mix.wav" "${parts[@]}"
sox "$WORK/mix.wav" "$OUT" trim 0 "$LEN"
