# A cash item lighting up on the bonus board, shared by the items' eight clips: cash_coin FREQ
# writes "$OUT", a bright coin with a soft register ding, pitched by item.
cash_coin() {
    local freq="$1" parts p
    p="$(part)"
    strike "$p" "$freq" 0.5 -2 1 2.32 4.25
    parts=("$p")
    p="$(part)"
    strike "$p" "$(awk -v f="$freq" 'BEGIN { printf "%.1f", f * 1.5 }')" 0.7 -8 1 2.01
    place "$p" 0.06
    parts+=("$p")
    mixdown "$OUT" "${parts[@]}"
}
