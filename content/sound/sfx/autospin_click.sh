# Auto spin: two quick clicks, the second higher, as a switch latches on.
source "$SYNTH"
first="$(part)"
gen "$first" synth 0.05 sine 900-600 fade q 0.001 0.05 0.045
second="$(part)"
gen "$second" synth 0.06 sine 1500-1000 fade q 0.001 0.06 0.055
place "$second" 0.07
ring="$(part)"
strike "$ring" 2093 0.3 -10 1 2.0
place "$ring" 0.08
mixdown "$OUT" "$first" "$second" "$ring"
