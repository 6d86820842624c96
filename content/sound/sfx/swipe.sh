# A slide to the next machine or page: a short swish of filtered noise, rising then falling away.
source "$SYNTH"
swish="$(part)"
gen "$swish" synth 0.26 pinknoise gain -6 sinc 900-4500 fade h 0.1 0.26 0.15
air="$(part)"
gen "$air" synth 0.2 sine 300-650 fade h 0.05 0.2 0.12 gain -18
mixdown "$OUT" "$swish" "$air"
