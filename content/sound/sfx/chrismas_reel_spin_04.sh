# loop
# MerryChirsmas's reel spin 4: sleigh bells shaking over the whir, exactly 0.48 s so it loops.
source "$SYNTH"
source "$(dirname "$SYNTH")/_sleigh_bells.sh"
sleigh_bells 0.48 8 3520
