#!/usr/bin/env bash
# A whole game played by taps from an empty data folder (full_playthrough.playtest): the first launch
# and its entry pages, a video, the free gift, a purchase, every machine and both tables, a daily task,
# a tournament prize collected from the mailbox and the settings, then the game's own way out; a
# second process on the same folder (full_playthrough_relaunch.playtest) finds the coins, the level
# and the setting as they were left. The coins are checked at every step; a machine round's by full_playthrough_coins.awk.
#   full_playthrough.sh PLAYTEST SCRIPT_FOLDER
# Pictures land in the working folder.
set -uo pipefail
playtest="$1" scripts="$2"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
status=0
rm -f ./*.png

# want OUTPUT PATTERN...: every extended regular expression must match a line of OUTPUT.
want() {
    local output="$1" pattern
    shift
    for pattern in "$@"; do
        grep -Eq -- "$pattern" <<<"$output" || { echo "FAILED: no line matches: $pattern"; status=1; }
    done
}

# Seed 1 draws "Spin 50 times" (2,000 coins) among the day's tasks; only the classic machines' spins
# count for it.
first="$("$playtest" --data-dir "$data" --seed 1 --now 2026-03-01T09:00:30 "$scripts/full_playthrough.playtest" 2>&1)"
code=$?
echo "$first"
[ "$code" = 0 ] || { echo "FAILED: the playthrough exited with $code"; status=1; }

# The entry pages and the lobby's free coins, in order: 15,000 to start, the sign-in's 500, the
# wheel's prize, the video's 1,000, the gift's 200 and the 225,000 pack.
coins=($(grep -E '^money=' <<<"$first" | head -6 | sed 's/money=//'))
wheel=$((${coins[2]:-0} - ${coins[1]:-0}))
if [ "${coins[0]:-}" != 15000 ] || [ "${coins[1]:-}" != 15500 ] || [ "$wheel" -le 0 ] ||
    [ "$((${coins[3]:-0} - ${coins[2]:-0}))" != 1000 ] || [ "$((${coins[4]:-0} - ${coins[3]:-0}))" != 200 ] ||
    [ "$((${coins[5]:-0} - ${coins[4]:-0}))" != 225000 ]; then
    echo "FAILED: the entry pages and free coins went ${coins[*]}"
    status=1
fi
want "$first" '^cover ad-plugin "SIMULATED AD"' '^cover purchases "SIMULATED PURCHASE"'

# Every machine round adds up, the task pays once, and all 21 machines were played.
rounds="$(awk -v rewards="2000" -f "$scripts/full_playthrough_coins.awk" <<<"$first")"
echo "$rounds"
want "$rounds" '^rounds=70 failed=0$' 'task reward 2000 = ' 'free spins '
played="$(awk '/^slotSpin50process=/ {exit} /^(Slot33_2|slots_new_style)$/ {n++} END {print n + 0}' <<<"$first")"
[ "$played" = 21 ] || { echo "FAILED: $played machines played before the task, not 21"; status=1; }
want "$(grep -E '^slotSpin50process=' <<<"$first" | paste -sd' ')" '^slotSpin50process=9 slotSpin50process=50$'
want "$first" 'TaskView/Frame/Content/Task3/Process/Now: 50$'

# A table round: the coins before, after the stake and after the result, with the bet and win shown.
table() {
    local name="$1" round
    round="$(awk -v name="$name" '$0 == name {p = 1; next} p && /^(HomePage|Slot33_2|slots_new_style|roulette|baccarat)$/ {exit} p' <<<"$first")"
    local m=($(grep -E '^money=' <<<"$round" | sed 's/money=//'))
    local bet win
    bet="$(grep -E 'Totals/TotalBet/Label: ' <<<"$round" | head -1 | sed -E 's/.*: (Bet: )?//; s/,//g')"
    win="$(grep -E 'Totals/TotalWin/Label: ' <<<"$round" | tail -1 | sed -E 's/.*: (WIN )?//; s/,//g')"
    if [ "${#m[@]}" != 3 ] || [ "$bet" != 100 ] || [ "${m[1]}" != "$((m[0] - bet))" ] ||
        [ "${m[2]}" != "$((m[1] + win))" ]; then
        echo "FAILED: $name went ${m[*]} with bet ${bet:-?} and win ${win:-?}"
        status=1
    else
        echo "$name: ${m[0]} - $bet + $win = ${m[2]}"
    fi
}
table roulette
table baccarat

# The tournament at Ocean World: it starts afresh, counts exactly the wins of the rounds played in
# it, ends with the player in a paid place, and the prize it mails is the one the mailbox shows and
# the coins the collect button adds.
scores=($(grep -E '^UserCurGet=' <<<"$first" | sed 's/UserCurGet=//'))
played_in="$(awk '/^UserCurGet=/ {n++; next} n == 1' <<<"$first")"
won="$(awk -f "$scripts/full_playthrough_coins.awk" <<<"$played_in" |
    awk '/^round [0-9]+: / {s += $7} /^rounds=/ {n = $1} END {print n, s + 0}')"
if [ "${#scores[@]}" != 2 ] || [ "${scores[0]}" != 0 ] || [ "$won" != "rounds=8 ${scores[1]}" ] ||
    [ "${scores[1]}" -le 0 ]; then
    echo "FAILED: the tournament's score went ${scores[*]} for ${won:-no rounds} won"
    status=1
fi
ended="$(awk '/^UserCurGet=/ {n++; next} n == 2' <<<"$first")"
rank="$(grep -E '^UserCurRank=' <<<"$ended" | sed 's/UserCurRank=//')"
prize="$(grep -Eo '^profile money=[0-9]+ pending=\[\] mail=\[Tournament:[0-9]+\] owed=\[\] held=0$' <<<"$ended" | sed -E 's/.*:([0-9]+)\].*$/\1/')"
collect=($(grep -E '^money=' <<<"$ended" | head -2 | sed 's/money=//'))
if [ -z "$rank" ] || [ "$rank" -gt 200 ] || [ -z "$prize" ] || [ "$prize" -le 0 ] ||
    [ "${#collect[@]}" != 2 ] || [ "${collect[1]}" != "$((collect[0] + prize))" ]; then
    echo "FAILED: tournament place ${rank:-?}, prize ${prize:-none}, coins at the collect ${collect[*]}"
    status=1
else
    echo "tournament: ${scores[1]} won, place $rank, prize ${collect[0]} + $prize = ${collect[1]}"
fi
want "$ended" 'Tournament/Result/Win: YOUR PLACE$' 'Tournament/Result/Reward/Text: PRIZE IN THE MAILBOX$' \
    'BottomBar/Mail/RedDot/Count: 1$' \
    "MailCell\\(Clone\\)/Content: Congratulations,you won the ${rank}(st|nd|rd|th) place in Tournament!" \
    "MailCell\\(Clone\\)/Amount/Number: $prize$" "^profile money=${collect[1]:-} pending=\\[\\] mail=\\[\\] owed=\\[\\] held=0$"

# The sound switched off, the back key's question, and the game gone by its own hand.
want "$first" '^sound=0$' 'MessageView\(Clone\)/Frame/Ribbon/Title: EXIT\?$'
last="$(grep -E '^money=' <<<"$first" | tail -1 | sed 's/money=//')"
want "$first" "^profile money=$last pending=\\[\\] mail=\\[\\] owed=\\[\\] held=0$"

# Relaunched two hours later the same morning: no new day, the lobby as it was left.
again="$("$playtest" --data-dir "$data" --now 2026-03-01T11:00:00 "$scripts/full_playthrough_relaunch.playtest" 2>&1)"
code=$?
echo "$again"
[ "$code" = 0 ] || { echo "FAILED: the relaunch exited with $code"; status=1; }
want "$again" "^profile money=$last " '^HomePage$' "^money=$last$" "TopBar/GameTop/Coins/Label: $last$" \
    'TopBar/GameTop/LevelProgress/Level: LEVEL 35$' '^level=35$' '^sound=0$'
[ "$(grep -c '^sound=0$' <<<"$again")" = 2 ] || { echo "FAILED: the sound is not off after the relaunch"; status=1; }
exit $status
