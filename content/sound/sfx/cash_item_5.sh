# Cash bonus item 5 lights up: a coin at 1760 Hz.
source "$SYNTH"
source "$(dirname "$SYNTH")/_cash_coin.sh"
cash_coin 1760
