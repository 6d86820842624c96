# MerryChirsmas's reel spin 4: sleigh bells shaking over the whir for one spin, played once:
# 1.7 s, so it lasts until the third reel stops, easing off at its end.
source "$SYNTH"
source "$(dirname "$SYNTH")/_sleigh_bells.sh"
sleigh_bells 1.7 28 3520
