# A reel landing: a low thump, a wooden knock and a short clack (variant 2 of 3).
source "$SYNTH"
thump="$(part)"
gen "$thump" synth 0.16 sine 88-44 fade q 0.002 0.16 0.13 gain -1
knock="$(part)"
gen "$knock" synth 0.05 pinknoise gain -6 lowpass 900 fade q 0.001 0.05 0.045
clack="$(part)"
strike "$clack" 1600 0.07 -14 1 1.7 2.9
mixdown "$OUT" "$thump" "$knock" "$clack"
