# The three reels turning for one spin, played once: the low whir under quick ticks of
# reel_spin, 1.7 s long so it lasts until the third reel stops, easing off at its end.
source "$SYNTH"
source "$(dirname "$SYNTH")/_reel_whir.sh"
reel_whir 1.7 34 fade q 0.01 1.7 0.2
