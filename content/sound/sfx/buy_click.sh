# Buying: a register's bell over a short drawer rattle.
source "$SYNTH"
rattle="$(part)"
gen "$rattle" synth 0.12 pinknoise gain -12 bandpass 2200 900 fade q 0.002 0.12 0.08
bell="$(part)"
strike "$bell" 2637 0.7 -2 1 2.76 5.4
place "$bell" 0.05
coin1="$(part)"
coin "$coin1" 3300
sox "$coin1" "$coin1.g.wav" gain -9 && mv "$coin1.g.wav" "$coin1"
place "$coin1" 0.16
mixdown "$OUT" "$rattle" "$bell" "$coin1"
