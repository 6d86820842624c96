#!/usr/bin/env bash
# What the player changed survives a kill: a game killed while it plays on has committed every step.
#   lobby_kill.sh PLAYTEST
set -uo pipefail
playtest="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# The player switches the sound off in the lobby; the game then plays on until it is killed.
# Both runs are on one day: the first opens it with the sign-in (500 coins) and the daily wheel.
now=2026-01-05T12:00:00
"$playtest" --data-dir "$data" --now "$now" >/dev/null 2>&1 <<'SCRIPT' &
set money text 987654321
set level int 9
launch
settle
wait 2
settle
tap Settings
wait 0.5
tap SoundButton
wait 0.5
tap SettingPage/Frame/Close
wait 100000
SCRIPT
game=$!
# Long enough to reach the lobby and take the taps, far too short for the long wait.
sleep 8
kill -9 "$game"
wait "$game" 2>/dev/null

output="$("$playtest" --data-dir "$data" --now "$now" 2>&1 <<'SCRIPT'
launch
scene
get sound
get money
get level
tap Machine2
wait 0.6
texts
quit
SCRIPT
)"
echo "$output"
status=0
for want in "^HomePage$" "^sound=0$" "^money=987654821$" "^level=9$" "Coins/Label: 987654821$" "Card1/Bet0/Caption: PLAY"; do
    grep -Eq -- "$want" <<<"$output" || { echo "FAILED: no line matches: $want"; status=1; }
done
exit $status
