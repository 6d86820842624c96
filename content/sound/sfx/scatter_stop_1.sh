# The first bonus symbol lands: one clear bell.
source "$SYNTH"
bell="$(part)"
strike "$bell" 1319 0.9 0 1 2.0 3.0 4.2
knock="$(part)"
gen "$knock" synth 0.06 pinknoise gain -10 lowpass 900 fade q 0.001 0.06 0.05
mixdown "$OUT" "$bell" "$knock"
