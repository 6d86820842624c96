# loop
# The board waits for the player: a soft clock tick, exactly 1 s so it loops.
source "$SYNTH"
LEN=1
parts=()
for at in 0 0.5; do
    p="$(part)"
    strike "$p" 2400 0.05 -14 1 2.7
    place "$p" "$at"
    parts+=("$p")
done
mixdown "$WORK/mix.wav" "${parts[@]}"
sox "$WORK/mix.wav" "$OUT" pad 0 1 trim 0 "$LEN"
