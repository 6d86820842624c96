# A held reel let go: the latch springing open, falling in pitch.
source "$SYNTH"
spring="$(part)"
gen "$spring" synth 0.2 sine 1200-400 fade q 0.002 0.2 0.15 gain -4
latch="$(part)"
strike "$latch" 520 0.2 -4 1 2.6 4.1
place "$latch" 0.02
mixdown "$OUT" "$spring" "$latch"
