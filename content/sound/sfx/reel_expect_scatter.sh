# A reel that kept everyone waiting stops on the bonus: the thud, then a bright bell burst.
source "$SYNTH"
thud="$(part)"
gen "$thud" synth 0.2 sine 100-45 fade q 0.002 0.2 0.16
bell="$(part)"
strike "$bell" 1568 1.1 -2 1 2.0 3.0 4.2
place "$bell" 0.03
high="$(part)"
strike "$high" 2637 0.9 -6 1 2.0
place "$high" 0.12
mixdown "$OUT" "$thud" "$bell" "$high"
