# Closing: a soft falling pop, lower than the plain click.
source "$SYNTH"
body="$(part)"
gen "$body" synth 0.08 sine 900-300 fade q 0.001 0.08 0.07
tick="$(part)"
gen "$tick" synth 0.01 whitenoise gain -18 lowpass 3000 fade q 0.0005 0.01 0.009
mixdown "$OUT" "$body" "$tick"
