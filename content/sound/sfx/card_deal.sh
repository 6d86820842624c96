# A card slid out of the shoe across the felt: a quick brushed swish that ends in a light tap.
source "$SYNTH"
swish="$(part)"
gen "$swish" synth 0.16 pinknoise gain -8 highpass 1800 lowpass 7000 fade q 0.04 0.16 0.09
tap="$(part)"
gen "$tap" synth 0.02 whitenoise gain -16 bandpass 2200 800 fade q 0.0005 0.02 0.018
place "$tap" 0.15
mixdown "$OUT" "$swish" "$tap"
