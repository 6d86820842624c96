# The bet goes up: a quick rising blip with a coin's ring on top.
source "$SYNTH"
sweep="$(part)"
gen "$sweep" synth 0.09 sine 700-1500 fade q 0.002 0.09 0.06
ring="$(part)"
coin "$ring" 2900
sox "$ring" "$ring.g.wav" gain -8 && mv "$ring.g.wav" "$ring"
place "$ring" 0.04
mixdown "$OUT" "$sweep" "$ring"
