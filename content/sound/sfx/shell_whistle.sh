# A shell falls: a whistle gliding down.
source "$SYNTH"
whistle="$(part)"
gen "$whistle" synth 0.55 sine 1800-700 gain -6 fade q 0.05 0.55 0.1
air="$(part)"
gen "$air" synth 0.55 pinknoise gain -22 highpass 2000 fade q 0.1 0.55 0.2
mixdown "$OUT" "$whistle" "$air"
