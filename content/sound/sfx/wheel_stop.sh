# The wheel settles on its prize: a last click and a bright three-note chime.
source "$SYNTH"
click="$(part)"
gen "$click" synth 0.03 whitenoise gain -4 bandpass 3200 3q fade q 0.0005 0.03 0.026
a="$(part)"
strike "$a" 1319 0.6 -9 1 2.0 3.0
place "$a" 0.04
b="$(part)"
strike "$b" 1661 0.6 -9 1 2.0 3.0
place "$b" 0.12
c="$(part)"
strike "$c" 1976 0.9 -8 1 2.0 3.0
place "$c" 0.2
mixdown "$OUT" "$click" "$a" "$b" "$c"
