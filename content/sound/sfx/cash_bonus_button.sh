# A cash bonus button: a register's bell ding.
source "$SYNTH"
p="$(part)"
strike "$p" 1760 0.6 -2 1 2.76 5.4
mixdown "$OUT" "$p"
