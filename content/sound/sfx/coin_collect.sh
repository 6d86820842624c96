# A shower of coins falling into the balance: many small coins at scattered times and pitches,
# thick at first and thinning out, with a register ring at the end.
source "$SYNTH"
parts=()
coins < <(awk 'BEGIN {
    srand(17)
    for (i = 0; i < 22; i++) {
        t = (i / 22) ^ 1.6 * 1.15 + rand() * 0.03
        printf "%.3f %.0f %.1f\n", t, 2600 + rand() * 1900, -3 - rand() * 7 - i * 0.25
    }
}')
ring="$(part)"
strike "$ring" 1760 0.9 -6 1 2.0 3.01 4.2
place "$ring" 1.05
parts+=("$ring")
mixdown "$OUT" "${parts[@]}"
