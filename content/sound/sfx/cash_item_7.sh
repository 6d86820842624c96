# Cash bonus item 7 lights up: a coin at 2093 Hz.
source "$SYNTH"
source "$(dirname "$SYNTH")/_cash_coin.sh"
cash_coin 2093
