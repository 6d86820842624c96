# Cash bonus item 2 lights up: a coin at 1319 Hz.
source "$SYNTH"
source "$(dirname "$SYNTH")/_cash_coin.sh"
cash_coin 1319
