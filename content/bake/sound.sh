#!/usr/bin/env bash
# Bakes one clip to Ogg Vorbis and writes its facts (length, samples, rate, loop) as JSON.
#   sound.sh SOURCE OUT.ogg META.json SOUNDFONT
# SOURCE is an ABC tune (music, jingles) rendered through abc2midi and fluidsynth, or a bash recipe
# (sfx) that writes a WAV to "$OUT" with the functions in sound/sfx/_synth.sh.
# A tune with a "% loop: BARS" line is cut to exactly that many bars and its reverb tail is folded
# back onto its start, so it loops without a seam; its peak is -3 dB, or the "% peak: DB" line's.
# A recipe with a "# loop" line is kept as long as it is written. Everything else loses its
# trailing silence.
set -euo pipefail

source_file="$1" ogg="$2" meta="$3" soundfont="$4"
name="$(basename "${source_file%.*}")"
work="$(dirname "$meta")/$name.work"
rm -rf "$work"
mkdir -p "$work" "$(dirname "$ogg")" "$(dirname "$meta")"
trap 'rm -rf "$work"' EXIT

RATE=44100
# Every sox run draws the same noise and dither on every bake, so a clip's levels never vary.
export SOX_OPTS="-R"
loop=false
peak_db=-1
RMS_CEILING_DB=-12

case "$source_file" in
*.abc)
    abc2midi "$source_file" -o "$work/tune.mid" -silent >"$work/abc2midi.log" 2>&1 ||
        { cat "$work/abc2midi.log" >&2; exit 1; }
    fluidsynth -ni -q -g 0.7 -r "$RATE" -o synth.reverb.active=1 -o synth.chorus.active=0 \
        -F "$work/raw.wav" "$soundfont" "$work/tune.mid" >/dev/null
    bars="$(sed -n 's/^% *loop: *\([0-9]*\).*/\1/p' "$source_file" | head -1)"
    if [ -n "$bars" ]; then
        loop=true
        # A tune played louder than the others' half volume asks for a lower peak ("% peak: DB").
        peak_db="$(sed -n 's/^% *peak: *\(-[0-9.]*\).*/\1/p' "$source_file" | head -1)"
        peak_db="${peak_db:--3}"
        # Length of BARS bars from the meter (M:a/b) and tempo (Q:x/y=bpm).
        seconds="$(awk -v bars="$bars" '
            /^M:/ { split(substr($0, 3), m, "/"); num = m[1]; den = m[2] }
            /^Q:/ { q = substr($0, 3); split(q, p, "="); split(p[1], u, "/"); unit = u[1] / u[2]; bpm = p[2] }
            END { printf "%.6f", bars * (num / den) / unit * 60 / bpm }' "$source_file")"
        samples="$(awk -v s="$seconds" -v r="$RATE" 'BEGIN { printf "%d", s * r + 0.5 }')"
        sox "$work/raw.wav" "$work/body.wav" trim 0 "${samples}s"
        sox "$work/raw.wav" "$work/tail.wav" trim "${samples}s"
        if [ "$(soxi -s "$work/tail.wav")" -gt 0 ]; then
            sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/folded.wav" trim 0 "${samples}s"
        else
            cp "$work/body.wav" "$work/folded.wav"
        fi
        sox "$work/folded.wav" -b 16 "$work/clip.wav" norm "$peak_db"
    else
        sox "$work/raw.wav" "$work/trimmed.wav" reverse silence 1 0.01 -60d reverse
        sox "$work/trimmed.wav" -b 16 "$work/clip.wav" fade t 0 -0 0.05 norm "$peak_db"
    fi
    ;;
*.sh)
    grep -q '^# loop' "$source_file" && loop=true
    here="$(cd "$(dirname "$source_file")" && pwd)"
    OUT="$work/raw.wav" WORK="$work" RATE="$RATE" SYNTH="$here/_synth.sh" bash "$source_file"
    if $loop; then
        sox "$work/raw.wav" -b 16 -r "$RATE" "$work/clip.wav" norm "$peak_db"
    else
        sox "$work/raw.wav" -b 16 -r "$RATE" "$work/clip.wav" reverse silence 1 0.002 -70d reverse norm "$peak_db"
    fi
    ;;
*)
    echo "sound.sh: no recipe for $source_file" >&2
    exit 1
    ;;
esac

# Peaks alone leave short, dense effects (clicks, reel stops, whistles) much louder than the rest:
# none may sit above RMS_CEILING_DB on average over its length.
rms_db="$(sox "$work/clip.wav" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')"
if awk -v r="$rms_db" -v c="$RMS_CEILING_DB" 'BEGIN { exit !(r > c) }'; then
    sox "$work/clip.wav" "$work/quieter.wav" gain "$(awk -v r="$rms_db" -v c="$RMS_CEILING_DB" 'BEGIN { printf "%.2f", c - r }')"
    mv "$work/quieter.wav" "$work/clip.wav"
fi

oggenc -Q -q 5 -o "$ogg.tmp" "$work/clip.wav"
mv "$ogg.tmp" "$ogg"
samples="$(soxi -s "$work/clip.wav")"
channels="$(soxi -c "$work/clip.wav")"
file="sounds/${ogg##*/res/sounds/}"
awk -v f="$file" -v s="$samples" -v r="$RATE" -v c="$channels" -v l="$loop" 'BEGIN {
    printf "{\"file\": \"%s\", \"length\": %.3f, \"samples\": %d, \"rate\": %d, \"channels\": %d, \"loop\": %s}\n", f, s / r, s, r, c, l
}' >"$meta.tmp"
mv "$meta.tmp" "$meta"
