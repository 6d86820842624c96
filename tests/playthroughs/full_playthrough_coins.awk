# Reads a playthrough's output and checks the coins of every machine round: a round starts with the
# machine's scene name, then the coins before the spin, the coins after it and the screen's texts with
# the total bet and the win shown. The coins after must be those before, less the bet, plus the win;
# a daily task finished by the round adds its reward (one of `rewards`, each once). A second reading
# of the coins after the round (free spins played out) must add the win shown then.
#   awk -v rewards="3000 2000" -f full_playthrough_coins.awk OUTPUT
function report(extra) {
    if (before == "" || after == "" || bet == "" || win == "") {
        printf "round %d: incomplete (before=%s after=%s bet=%s win=%s)\n", count, before, after, bet, win
        bad++
        return
    }
    extra = after - (before - bet + win)
    if (extra == 0) {
        printf "round %d: %s - %s + %s = %s\n", count, before, bet, win, after
    } else if (extra in unpaid) {
        delete unpaid[extra]
        printf "round %d: %s - %s + %s + task reward %d = %s\n", count, before, bet, win, extra, after
    } else {
        printf "round %d: FAILED: %s - %s + %s != %s\n", count, before, bet, win, after
        bad++
    }
}
BEGIN { n = split(rewards, list, " "); for (i = 1; i <= n; ++i) unpaid[list[i]] = 1 }
/^(Slot33_2|slots_new_style)$/ { open = 1; count++; before = after = bet = win = ""; later = ""; next }
/^(HomePage|roulette|baccarat)$/ { open = 0; later = ""; next }
!open && later == "" && /^money=/ && lastAfter != "" { later = substr($0, 7); next }
!open && later != "" && /\/BottomBar\/Win\/Label: / {
    shown = $NF; gsub(",", "", shown)
    if (lastAfter + shown == later) printf "round %d: free spins %s + %s = %s\n", count, lastAfter, shown, later
    else { printf "round %d: FAILED: free spins %s + %s != %s\n", count, lastAfter, shown, later; bad++ }
    lastAfter = later; later = ""; next
}
!open { next }
/^money=/ { if (before == "") before = substr($0, 7); else if (after == "") after = substr($0, 7); next }
after != "" && bet == "" && /\/(Buttom|BottomBar)\/TotalBet\/Label: / { bet = $NF; gsub(",", "", bet) }
after != "" && win == "" && /\/(Buttom|BottomBar)\/Win\/Label: / { win = $NF; gsub(",", "", win) }
bet != "" && win != "" { report(); open = 0; lastAfter = after }
END { if (open) report(); printf "rounds=%d failed=%d\n", count, bad }
