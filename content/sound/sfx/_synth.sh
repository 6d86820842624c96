# Building blocks for sound effect recipes, sourced by each one. A recipe builds parts in $WORK with these,
# then mixes them into "$OUT". All parts are mono at $RATE.

# Prints the name of a fresh scratch file (it is called in a subshell, so no counter).
part() {
    mktemp -p "$WORK" --suffix=.wav part.XXXXXX
}

gen() { sox -n -r "$RATE" -c 1 "$@"; }

# strike FILE FREQ SECONDS PEAK_DB RATIOS...: a struck metal sound, a sum of partials at the given
# ratios of FREQ, each dying away faster the higher it is, with its peak at PEAK_DB.
strike() {
    local file="$1" freq="$2" len="$3" gain="$4"
    shift 4
    local parts=() i=0 ratio
    for ratio in "$@"; do
        local p f l
        p="$(part)"
        f="$(awk -v a="$freq" -v b="$ratio" 'BEGIN { printf "%.2f", a * b }')"
        l="$(awk -v a="$len" -v i="$i" 'BEGIN { printf "%.4f", a / (1 + i * 0.6) }')"
        gen "$p" synth "$l" sine "$f" fade l 0.0015 "$l" "$l" gain "$(awk -v i="$i" 'BEGIN { print -4 * i }')"
        parts+=("$p")
        i=$((i + 1))
    done
    mixdown "$file.m.wav" "${parts[@]}"
    sox "$file.m.wav" "$file" norm "$gain" && rm "$file.m.wav"
}

# coin FILE FREQ: one small coin landing.
coin() {
    strike "$1" "$2" 0.32 0 1 2.32 4.25 6.63
}

# coins: reads lines "SECONDS FREQ GAIN" and adds one coin per line to the array `parts`.
coins() {
    local at freq gain p
    while read -r at freq gain; do
        p="$(part)"
        coin "$p" "$freq"
        sox "$p" "$p.g.wav" gain "$gain" && mv "$p.g.wav" "$p"
        place "$p" "$at"
        parts+=("$p")
    done
}

# place FILE SECONDS: delays a part by SECONDS of silence.
place() {
    sox "$1" "$1.p.wav" pad "$2" && mv "$1.p.wav" "$1"
}

# mixdown OUT PARTS...: mixes the parts, each scaled by one over their number so nothing clips.
# Their levels relative to each other stay; the bake brings the finished clip to full level.
mixdown() {
    local out="$1"
    shift
    if [ "$#" -eq 1 ]; then
        cp "$1" "$out"
    else
        sox -m "$@" "$out"
    fi
}
