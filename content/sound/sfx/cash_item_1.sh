# Cash bonus item 1 lights up: a coin at 1175 Hz.
source "$SYNTH"
source "$(dirname "$SYNTH")/_cash_coin.sh"
cash_coin 1175
