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

# cut_then_relaunch quit|kill FIRST SECOND: plays the script FIRST and cuts the game where FIRST
# ends: with "quit" by the quit word; with "kill" by SIGKILL while the game waits for its next line
# (the script comes through a pipe held open, so no step passes between the last line and the kill).
# Then plays the script SECOND on the same folder and prints what it printed.
cut_then_relaunch() {
    local how="$1" first="$2" second="$3"
    if [ "$how" = quit ]; then
        "$playtest" --data-dir "$data" --now "$now" >/dev/null 2>&1 <<<"$first
quit"
    else
        local printed pipe tries=0
        printed="$(mktemp)"
        pipe="$(mktemp -u)"
        mkfifo "$pipe"
        "$playtest" --data-dir "$data" --now "$now" <"$pipe" >"$printed" 2>/dev/null &
        local game=$!
        exec 3>"$pipe"
        printf '%s\nget cut.here\n' "$first" >&3
        while ! grep -q '^cut\.here=$' "$printed" && [ "$tries" -lt 3000 ] && kill -0 "$game" 2>/dev/null; do
            sleep 0.1
            tries=$((tries + 1))
        done
        kill -9 "$game"
        wait "$game" 2>/dev/null
        exec 3>&-
        rm -f "$pipe" "$printed"
    fi
    "$playtest" --data-dir "$data" --now "$now" 2>&1 <<<"$second"
}
