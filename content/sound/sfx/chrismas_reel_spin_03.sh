# loop
# MerryChirsmas's reel spin 3: sleigh bells shaking over the whir, exactly 0.6 s so it loops.
source "$SYNTH"
source "$(dirname "$SYNTH")/_sleigh_bells.sh"
sleigh_bells 0.6 12 3136
