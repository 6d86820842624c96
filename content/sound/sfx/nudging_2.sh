# A reel nudged by one symbol: a short rising slide, a click as it catches, a bright tick on top
# (variant 2 of 3).
source "$SYNTH"
slide="$(part)"
gen "$slide" synth 0.18 pinknoise gain -8 sinc 600-3600 fade h 0.04 0.18 0.1
catch="$(part)"
strike "$catch" 2400 0.06 -12 1 1.5 2.7
tick="$(part)"
gen "$tick" synth 0.09 sine 1200-2400 fade q 0.002 0.09 0.07 gain -10
mixdown "$OUT" "$slide" "$catch" "$tick"
