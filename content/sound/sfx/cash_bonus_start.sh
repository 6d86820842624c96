# The cash bonus arrives: a vault door's clunk, then a shower of coins.
source "$SYNTH"
thud="$(part)"
gen "$thud" synth 0.35 brownnoise gain -4 lowpass 300 fade q 0.005 0.35 0.3
parts=("$thud")
coins <<'LIST'
0.30 1568 -4
0.38 1976 -6
0.45 1760 -5
0.52 2349 -7
0.60 2093 -6
0.70 2637 -8
LIST
mixdown "$OUT" "${parts[@]}"
