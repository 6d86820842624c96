# loop
# The reels turning: a low whir under quick ticks, exactly 0.6 s so it loops without a seam.
source "$SYNTH"
source "$(dirname "$SYNTH")/_reel_whir.sh"
reel_whir 0.6 12
