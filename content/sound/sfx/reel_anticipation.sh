# loop
# A reel that may complete the feature: a rising tremolo drone with a shimmer, exactly 1 s so it
# loops without a seam while the reel rolls on.
source "$SYNTH"
LEN=1.0
drone="$(part)"
gen "$drone" synth "$LEN" sawtooth 220 sawtooth 277 gain -14 lowpass 1800 tremolo 12 70
shimmer="$(part)"
gen "$shimmer" synth "$LEN" sine 1760 sine 2217 gain -20 tremolo 16 90
mixdown "$WORK/mix.wav" "$drone" "$shimmer"
sox "$WORK/mix.wav" "$OUT" trim 0 "$LEN"
