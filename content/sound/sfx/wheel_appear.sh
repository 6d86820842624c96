# The wheel rolls in: a rising sweep under a sparkle of high notes.
source "$SYNTH"
sweep="$(part)"
gen "$sweep" synth 0.4 sine 300-1500 fade h 0.05 0.4 0.15 gain -14
swish="$(part)"
gen "$swish" synth 0.3 pinknoise gain -18 sinc 800-6000 fade h 0.2 0.3 0.08
x="$(part)"
strike "$x" 2093 0.5 -11 1 2.0 3.0
place "$x" 0.25
y="$(part)"
strike "$y" 2637 0.6 -11 1 2.0 3.0
place "$y" 0.33
mixdown "$OUT" "$sweep" "$swish" "$x" "$y"
