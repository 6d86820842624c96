# Sleigh bells under the reels' whir, shared by MerryChirsmas's four reel-spin rolls: sleigh_bells
# LEN BEATS FREQ writes "$OUT", one roll of LEN seconds with BEATS shakes of bells around FREQ that
# eases off over its last 0.2 s.
sleigh_bells() {
    local len="$1" beats="$2" freq="$3"
    local whir parts i p at f
    whir="$(part)"
    gen "$whir" synth "$len" brownnoise gain -12 bandpass 260 1.5q tremolo 18 40
    parts=("$whir")
    for i in $(seq 0 $((beats - 1))); do
        p="$(part)"
        f="$(awk -v a="$freq" -v i="$i" 'BEGIN { printf "%.1f", a * (1 + 0.06 * (i % 3)) }')"
        strike "$p" "$f" 0.12 -10 1 2.76 5.4
        at="$(awk -v i="$i" -v l="$len" -v b="$beats" 'BEGIN { printf "%.3f", i * l / b }')"
        place "$p" "$at"
        parts+=("$p")
        p="$(part)"
        gen "$p" synth 0.05 whitenoise gain -14 highpass 5000 fade q 0.001 0.05 0.04
        place "$p" "$at"
        parts+=("$p")
    done
    mixdown "$WORK/mix.wav" "${parts[@]}"
    sox "$WORK/mix.wav" "$OUT" trim 0 "$len" fade q 0.01 "$len" 0.2
}
