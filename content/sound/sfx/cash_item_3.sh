# Cash bonus item 3 lights up: a coin at 1397 Hz.
source "$SYNTH"
source "$(dirname "$SYNTH")/_cash_coin.sh"
cash_coin 1397
