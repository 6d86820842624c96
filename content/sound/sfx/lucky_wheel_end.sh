# The wheel closes: a falling sweep and a low gong.
source "$SYNTH"
sweep="$(part)"
gen "$sweep" synth 0.5 sine 1800-300 gain -8 fade q 0.01 0.5 0.2
gong="$(part)"
strike "$gong" 196 1.6 -2 1 2.76 5.4
place "$gong" 0.3
mixdown "$OUT" "$sweep" "$gong"
