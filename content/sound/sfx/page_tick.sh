# A button inside a paytable: a light wooden tick.
source "$SYNTH"
knock="$(part)"
gen "$knock" synth 0.04 pinknoise gain -6 bandpass 1800 600 fade q 0.001 0.04 0.035
tone="$(part)"
strike "$tone" 1320 0.08 -10 1 2.4
mixdown "$OUT" "$knock" "$tone"
