# A reel held for a respin: a metal latch snapping shut and a short lock hum.
source "$SYNTH"
latch="$(part)"
strike "$latch" 620 0.25 0 1 2.6 4.1 5.9
snap="$(part)"
gen "$snap" synth 0.03 whitenoise gain -8 highpass 1800 fade q 0.0005 0.03 0.028
hum="$(part)"
gen "$hum" synth 0.3 sine 110 gain -16 fade h 0.01 0.3 0.2
place "$hum" 0.03
mixdown "$OUT" "$latch" "$snap" "$hum"
