# The bet goes down: the same blip falling, with a duller ring.
source "$SYNTH"
sweep="$(part)"
gen "$sweep" synth 0.09 sine 1300-600 fade q 0.002 0.09 0.06
ring="$(part)"
coin "$ring" 1900
sox "$ring" "$ring.g.wav" gain -10 && mv "$ring.g.wav" "$ring"
place "$ring" 0.04
mixdown "$OUT" "$sweep" "$ring"
