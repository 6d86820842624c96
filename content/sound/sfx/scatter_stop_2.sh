# A later bonus symbol lands: a higher bell with a second one a fifth above.
source "$SYNTH"
bell="$(part)"
strike "$bell" 1760 1.0 0 1 2.0 3.0 4.2
fifth="$(part)"
strike "$fifth" 2637 0.8 -5 1 2.0
place "$fifth" 0.07
knock="$(part)"
gen "$knock" synth 0.06 pinknoise gain -10 lowpass 900 fade q 0.001 0.06 0.05
mixdown "$OUT" "$bell" "$fifth" "$knock"
