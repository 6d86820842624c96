#!/usr/bin/env bash
# What the player changed survives a kill: a game killed while it plays on has committed every step.
#   lobby_kill.sh PLAYTEST
set -uo pipefail
playtest="$1"
# Both runs are on one day: the first opens it with the sign-in (500 coins) and the daily wheel.
now=2026-01-05T12:00:00
source "$(dirname "$0")/kill_relaunch.sh"

# The player switches the sound off in the lobby; the game then plays on until it is killed, long
# after it reached the lobby and took the taps.
output="$(kill_then_relaunch 8 "set money text 987654321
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
wait 100000" "launch
scene
get sound
get money
get level
tap Machine2
wait 0.6
texts
quit")"
expect_lines "$output" "^HomePage$" "^sound=0$" "^money=987654821$" "^level=9$" "Coins/Label: 987654821$" \
    "Card1/Bet0/Caption: PLAY"
exit $status
