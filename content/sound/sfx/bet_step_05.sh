# Bet ladder step 5 of 13.
source "$SYNTH"
source "$(dirname "$SYNTH")/_bet_step.sh"
bet_step 5
