# The rewind: a tape winding backwards, a falling whirr over a roar of fire.
source "$SYNTH"
whirr="$(part)"
gen "$whirr" synth 1.6 sawtooth 900-220 gain -14 lowpass 2400 tremolo 18 60 fade q 0.05 1.6 0.4
roar="$(part)"
gen "$roar" synth 1.6 brownnoise gain -6 lowpass 700 fade q 0.2 1.6 0.6
mixdown "$OUT" "$whirr" "$roar"
