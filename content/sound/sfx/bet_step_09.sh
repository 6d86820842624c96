# Bet ladder step 9 of 13.
source "$SYNTH"
source "$(dirname "$SYNTH")/_bet_step.sh"
bet_step 9
