# The spin button: a chunky lever clack and a short whirr as the reels catch.
source "$SYNTH"
clack="$(part)"
gen "$clack" synth 0.05 pinknoise gain -2 lowpass 2500 fade q 0.001 0.05 0.045
thump="$(part)"
gen "$thump" synth 0.1 sine 160-70 fade q 0.002 0.1 0.08 gain -3
whirr="$(part)"
gen "$whirr" synth 0.22 square 38 gain -20 lowpass 1200 fade h 0.03 0.22 0.12
place "$whirr" 0.04
mixdown "$OUT" "$clack" "$thump" "$whirr"
