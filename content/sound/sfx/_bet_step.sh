# bet_step N: one step of the bet ladder, a bright two-partial blip a whole tone higher per step,
# so running up the ladder climbs a scale.
bet_step() {
    local step="$1"
    local freq
    freq="$(awk -v n="$step" 'BEGIN { printf "%.2f", 523.25 * 2 ^ ((n - 1) * 2 / 12) }')"
    local body tick
    body="$(part)"
    strike "$body" "$freq" 0.22 0 1 2.0 3.0
    tick="$(part)"
    gen "$tick" synth 0.015 whitenoise gain -16 highpass 3000 fade q 0.0005 0.015 0.014
    mixdown "$OUT" "$body" "$tick"
}
