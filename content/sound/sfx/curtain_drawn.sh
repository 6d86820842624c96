# A stage curtain drawn open: a long sweep of soft cloth noise with a low rumble under it.
source "$SYNTH"
cloth="$(part)"
gen "$cloth" synth 1.1 brownnoise gain -4 sinc 300-2600 fade h 0.25 1.1 0.5
rumble="$(part)"
gen "$rumble" synth 1.0 sine 70-45 gain -14 fade h 0.2 1.0 0.5
shine="$(part)"
strike "$shine" 1760 1.0 -12 1 2.0 3.0
place "$shine" 0.8
mixdown "$OUT" "$cloth" "$rumble" "$shine"
