# Cash bonus item 6 lights up: a coin at 1976 Hz.
source "$SYNTH"
source "$(dirname "$SYNTH")/_cash_coin.sh"
cash_coin 1976
