# A rising swish and a two-note chime as a popup springs in.
source "$SYNTH"
swish="$(part)"
gen "$swish" synth 0.22 pinknoise gain -16 sinc 600-5000 fade h 0.15 0.22 0.07
sweep="$(part)"
gen "$sweep" synth 0.16 sine 500-1300 fade h 0.02 0.16 0.1 gain -14
low="$(part)"
strike "$low" 1568 0.5 -8 1 2.0 3.0
place "$low" 0.09
high="$(part)"
strike "$high" 2349 0.6 -9 1 2.0 3.0
place "$high" 0.16
mixdown "$OUT" "$swish" "$sweep" "$low" "$high"
