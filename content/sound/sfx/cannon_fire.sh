# The cannon fires: a deep thump with a burst of noise and a rumbling tail.
source "$SYNTH"
thump="$(part)"
gen "$thump" synth 0.5 sine 62 gain -2 fade q 0.002 0.5 0.45
blast="$(part)"
gen "$blast" synth 0.7 brownnoise gain -3 lowpass 900 fade q 0.004 0.7 0.6
crack="$(part)"
gen "$crack" synth 0.08 whitenoise gain -10 highpass 1500 fade q 0.001 0.08 0.07
mixdown "$OUT" "$thump" "$blast" "$crack"
