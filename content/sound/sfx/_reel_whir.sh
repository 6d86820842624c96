# The reels turning, shared by the roll and its loop: reel_whir LEN TICKS [EFFECT...] writes "$OUT",
# a low whir of LEN seconds under TICKS quick ticks 0.05 s apart, the whir shaped by the sox EFFECTs.
reel_whir() {
    local len="$1" ticks="$2" whir parts i p
    shift 2
    whir="$(part)"
    gen "$whir" synth "$len" brownnoise gain -8 bandpass 220 1.5q tremolo 20 40 "$@"
    parts=("$whir")
    for i in $(seq 0 $((ticks - 1))); do
        p="$(part)"
        gen "$p" synth 0.018 whitenoise gain -6 bandpass 2400 2q fade q 0.0005 0.018 0.016
        place "$p" "$(awk -v i="$i" 'BEGIN { printf "%.3f", i * 0.05 }')"
        parts+=("$p")
    done
    mixdown "$WORK/mix.wav" "${parts[@]}"
    sox "$WORK/mix.wav" "$OUT" trim 0 "$len"
}
