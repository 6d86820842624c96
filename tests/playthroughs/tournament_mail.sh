#!/usr/bin/env bash
# A tournament in a classic machine runs to its end: a win at the pirate machine's top bet counts,
# the prize for the place reached arrives in the mailbox as the tournament ends, and it survives a
# kill right after. The next launch shows it in the lobby's mailbox and pays it once.
#   tournament_mail.sh PLAYTEST
set -uo pipefail
playtest="$1"
now=2026-03-01T09:00:30
source "$(dirname "$0")/kill_relaunch.sh"

# The first tournament starts at the next full minute and lasts five.
# The game is killed a second after it says its level, once the tournament has ended.
output="$(kill_then_relaunch printed "set level int 40
set money text 10000000
launch
lobby
tap Machine5
wait 0.5
tap IntroducePage/Strip/Card1/Bet0
wait 3
tap BottomBar/MaxBet
wait 1
skip 61
wait 2
tap BottomBar/Spin
wait 30
skip 300
wait 12
get level
wait 100000" "get UnCollectRewardCnt
get MBCUnCollReward0_rewardSource
get MBCUnCollReward0_rewardAmount
launch
lobby
get money
tap BottomBar/Mail
wait 1
texts
tap MailCell(Clone)/Collect
wait 3
get money
get UnCollectRewardCnt
quit")"
# 10,000,000 + day 1 (500) - the top bet (2,000,000) + the win (500,000), then the prize of 90th place.
expect_lines "$output" "^UnCollectRewardCnt=1$" "^MBCUnCollReward0_rewardSource=Tournament$" \
    "^MBCUnCollReward0_rewardAmount=403$" "^money=8500500$" \
    "MailCell\(Clone\)/Content: Congratulations,you won the 90th place in Tournament!" "^money=8500903$" \
    "^UnCollectRewardCnt=0$"

# Collected once: a later launch has no mail and pays nothing more.
again="$("$playtest" --data-dir "$data" --now "$now" 2>&1 <<<"launch
get UnCollectRewardCnt
get money
quit")"
expect_lines "$again" "^UnCollectRewardCnt=0$" "^money=8500903$"
exit $status
