# The shared steps of the playthroughs that kill a game: sourced, after setting `playtest` (the
# command) and `now` (the wall clock both runs start at). Both runs share one fresh data folder.
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
status=0

# kill_then_relaunch SECONDS|printed FIRST SECOND: plays the script FIRST in the background, kills it
# with SIGKILL after SECONDS (or, with "printed", a second after it first printed, however slow the
# build), then plays the script SECOND on the same folder and prints what it printed.
kill_then_relaunch() {
    local seconds="$1" first="$2" second="$3" printed
    printed="$(mktemp)"
    "$playtest" --data-dir "$data" --now "$now" >"$printed" 2>/dev/null <<<"$first" &
    local game=$!
    if [ "$seconds" = printed ]; then
        local tries=0
        while [ ! -s "$printed" ] && [ "$tries" -lt 3000 ] && kill -0 "$game" 2>/dev/null; do
            sleep 0.1
            tries=$((tries + 1))
        done
        sleep 1
    else
        sleep "$seconds"
    fi
    kill -9 "$game"
    wait "$game" 2>/dev/null
    rm -f "$printed"
    "$playtest" --data-dir "$data" --now "$now" 2>&1 <<<"$second"
}

# expect_lines OUTPUT PATTERN...: prints OUTPUT, and sets `status` to 1 for every extended regular
# expression that no line of it matches.
expect_lines() {
    local output="$1" want
    shift
    echo "$output"
    for want in "$@"; do
        grep -Eq -- "$want" <<<"$output" || { echo "FAILED: no line matches: $want"; status=1; }
    done
}

# play_then_kill FIRST OUT: plays the script FIRST through a pipe held open, so that the game stands
# still once the script is done and waits for its next line; kills it there with SIGKILL as soon as
# it has printed the line "cut.here=" (a closing `get cut.here`), so no step passes between the
# script's last line and the kill, however slow the build. What the game printed is left in OUT; a
# game that never reached the cut sets `status` to 1.
play_then_kill() {
    local first="$1" out="$2" pipe tries=0
    pipe="$(mktemp -u)"
    mkfifo "$pipe"
    "$playtest" --data-dir "$data" --now "$now" <"$pipe" >"$out" 2>/dev/null &
    local game=$!
    exec 3>"$pipe"
    printf '%s\nget cut.here\n' "$first" >&3
    while ! grep -qx 'cut\.here=' "$out" && [ "$tries" -lt 3000 ] && kill -0 "$game" 2>/dev/null; do
        sleep 0.1
        tries=$((tries + 1))
    done
    grep -qx 'cut\.here=' "$out" || { echo "FAILED: the game did not reach the cut"; status=1; }
    kill -9 "$game"
    wait "$game" 2>/dev/null
    exec 3>&-
    rm -f "$pipe"
}

# cut_then_relaunch quit|kill FIRST SECOND: plays the script FIRST and cuts the game where FIRST
# ends, by the quit word or by `play_then_kill`; then plays the script SECOND on the same folder and
# prints what it printed.
cut_then_relaunch() {
    local how="$1" first="$2" second="$3"
    if [ "$how" = quit ]; then
        "$playtest" --data-dir "$data" --now "$now" >/dev/null 2>&1 <<<"$first
quit"
    else
        local printed
        printed="$(mktemp)"
        play_then_kill "$first" "$printed"
        rm -f "$printed"
    fi
    "$playtest" --data-dir "$data" --now "$now" 2>&1 <<<"$second"
}
