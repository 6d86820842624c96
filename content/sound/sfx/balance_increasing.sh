# The coin balance counting up: a steady patter of small coins for a good second and a half, so
# the top bar can fade it out when its count ends.
source "$SYNTH"
parts=()
coins < <(awk 'BEGIN {
    srand(29)
    for (i = 0; i < 24; i++)
        printf "%.3f %.0f %.1f\n", i * 0.065 + rand() * 0.012, 2800 + rand() * 1600, -4 - rand() * 5
}')
mixdown "$OUT" "${parts[@]}"
