# Cash bonus item 0 lights up: a coin at 1047 Hz.
source "$SYNTH"
source "$(dirname "$SYNTH")/_cash_coin.sh"
cash_coin 1047
