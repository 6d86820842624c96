# loop
# The prize wheel turning: the pointer's clicks over a soft whir, 0.48 s so it loops without a seam.
source "$SYNTH"
LEN=0.48
whir="$(part)"
gen "$whir" synth "$LEN" brownnoise gain -14 bandpass 320 1.2q
parts=("$whir")
for i in $(seq 0 5); do
    p="$(part)"
    gen "$p" synth 0.025 whitenoise gain -4 bandpass 3200 3q fade q 0.0005 0.025 0.022
    place "$p" "$(awk -v i="$i" 'BEGIN { printf "%.3f", i * 0.08 }')"
    parts+=("$p")
done
mixdown "$WORK/mix.wav" "${parts[@]}"
sox "$WORK/mix.wav" "$OUT" trim 0 "$LEN"
