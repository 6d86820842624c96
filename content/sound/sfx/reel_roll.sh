# The three reels turning for one spin, played once: the low whir under quick ticks of
# reel_spin, 1.7 s long so it lasts until the third reel stops, easing off at its end.
source "$SYNTH"
LEN=1.7
whir="$(part)"
gen "$whir" synth "$LEN" brownnoise gain -8 bandpass 220 1.5q tremolo 20 40 fade q 0.01 "$LEN" 0.2
parts=("$whir")
for i in $(seq 0 33); do
    p="$(part)"
    gen "$p" synth 0.018 whitenoise gain -6 bandpass 2400 2q fade q 0.0005 0.018 0.016
    place "$p" "$(awk -v i="$i" 'BEGIN { printf "%.3f", i * 0.05 }')"
    parts+=("$p")
done
mixdown "$WORK/mix.wav" "${parts[@]}"
sox "$WORK/mix.wav" "$OUT" trim 0 "$LEN"
