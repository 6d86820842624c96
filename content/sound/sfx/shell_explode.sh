# A shell bursts on the reels: a noisy bang with a short low boom.
source "$SYNTH"
bang="$(part)"
gen "$bang" synth 0.45 brownnoise gain -2 lowpass 1400 fade q 0.002 0.45 0.4
boom="$(part)"
gen "$boom" synth 0.35 sine 80-40 gain -4 fade q 0.002 0.35 0.3
mixdown "$OUT" "$bang" "$boom"
