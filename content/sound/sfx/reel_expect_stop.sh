# A reel that kept everyone waiting stops without the bonus: a heavy thud and a dull knock.
source "$SYNTH"
thud="$(part)"
gen "$thud" synth 0.25 sine 90-40 fade q 0.002 0.25 0.2
knock="$(part)"
gen "$knock" synth 0.08 brownnoise gain -4 lowpass 700 fade q 0.001 0.08 0.07
mixdown "$OUT" "$thud" "$knock"
