# The shared steps of the playthroughs that kill a game: sourced, after setting `playtest` (the
# command) and `now` (the wall clock both runs start at). Both runs share one fresh data folder.
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
status=0

# kill_then_relaunch SECONDS FIRST SECOND: plays the script FIRST in the background, kills it with
# SIGKILL after SECONDS, then plays the script SECOND on the same folder and prints what it printed.
kill_then_relaunch() {
    local seconds="$1" first="$2" second="$3"
    "$playtest" --data-dir "$data" --now "$now" >/dev/null 2>&1 <<<"$first" &
    local game=$!
    sleep "$seconds"
    kill -9 "$game"
    wait "$game" 2>/dev/null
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
