#!/usr/bin/env bash
# The kill test's check that no round is paid twice tells a round's own credit from another round's
# credit of the same amount: a wheel's record standing beside a spin's win of the same coins is no
# fault, the wheel's own credit beside its record is.
#   kill_test_checks.sh KILL_TEST
set -uo pipefail
kill_test="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A lucky wheel of 1500 paid as it should, then owed again by the next spin, and a credit of 1500 for
# REASON while that record stands unpaid.
log_with_credit() {
    cat <<LOG
run
commit money=10000 pending=[] mail=[] owed=[HotSeven.LuckyWheel:1500] held=0
done
ledger owed -1500 (paid by HotSeven.LuckyWheel)
ledger coins +1500 (bonus win)
commit money=11500 pending=[] mail=[] owed=[] held=0
done
ledger coins -100 (bet)
commit money=11400 pending=[] mail=[] owed=[HotSeven.LuckyWheel:1500] held=0
done
ledger coins +1500 ($1)
commit money=12900 pending=[] mail=[] owed=[HotSeven.LuckyWheel:1500] held=0
done
LOG
}

status=0
log_with_credit win >"$work/other.log"
if ! out="$("$kill_test" --check "$work/other.log")"; then
    echo "a spin's win of the wheel's amount was taken for the wheel's own credit:"
    echo "$out"
    status=1
fi
log_with_credit "bonus win" >"$work/own.log"
if out="$("$kill_test" --check "$work/own.log")"; then
    echo "a wheel credited while its record stood passed: $out"
    status=1
elif ! grep -q "HotSeven.LuckyWheel kept its record of 1500" <<<"$out"; then
    echo "the failure does not name the round: $out"
    status=1
fi
exit $status
