# Cash bonus item 4 lights up: a coin at 1568 Hz.
source "$SYNTH"
source "$(dirname "$SYNTH")/_cash_coin.sh"
cash_coin 1568
