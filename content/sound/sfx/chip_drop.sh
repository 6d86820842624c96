# A clay chip set down on felt: a short dull clack with a second, softer one as it settles.
source "$SYNTH"
clack="$(part)"
gen "$clack" synth 0.05 pinknoise gain -4 bandpass 2600 900 fade q 0.0005 0.05 0.045
tone="$(part)"
strike "$tone" 2100 0.07 -12 1 2.7
settle="$(part)"
gen "$settle" synth 0.035 pinknoise gain -12 bandpass 3000 900 fade q 0.0005 0.035 0.03
place "$settle" 0.045
mixdown "$OUT" "$clack" "$tone" "$settle"
