# A soft, short pop for every button.
source "$SYNTH"
body="$(part)"
gen "$body" synth 0.06 sine 1400-520 fade q 0.001 0.06 0.055
tick="$(part)"
gen "$tick" synth 0.012 whitenoise gain -14 highpass 2500 fade q 0.0005 0.012 0.011
mixdown "$OUT" "$body" "$tick"
