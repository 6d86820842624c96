# A card turned face up: a crisp paper snap.
source "$SYNTH"
snap="$(part)"
gen "$snap" synth 0.03 whitenoise gain -9 bandpass 4200 1500 fade q 0.0005 0.03 0.026
mixdown "$OUT" "$snap"
