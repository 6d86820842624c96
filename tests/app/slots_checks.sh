#!/usr/bin/env bash
# Checks of the real game binary, each as a person would do it:
#   help         `slots --help` exits 0 and mentions every flag;
#   window       under a virtual X display the window appears, takes a click, and closing it ends
#                the game cleanly (exit 0) within a few seconds;
#   second_copy  a second copy on the same data folder stops with a clear message, and the first
#                copy is unharmed.
#
#   slots_checks.sh CHECK SLOTS CLOSE_WINDOW
#
# Exits 77 (a skip for ctest) when Xvfb or xdotool are missing, saying which.
set -uo pipefail
check="$1" slots="$2" close_window="${3:-}"
skipped=77
# Under the sanitizer build the X, GL and D-Bus client libraries keep allocations for the life of
# the process, which the leak checker would count against the exit code. Leaks in the game's own code
# are caught by the unit tests on the offscreen driver; here only the exit code matters.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# How long the game has to exit after its window is closed.
exit_limit_tenths=50

flags=(--data-dir --size --fullscreen --language --now --seed --host --set --scene --frames --screenshot --help)

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; }
    done
    exit 1
}

if [ "$check" = help ]; then
    out="$("$slots" --help 2>&1)"
    code=$?
    echo "$out"
    [ "$code" -eq 0 ] || fail "slots --help exited with $code"
    for flag in "${flags[@]}"; do
        grep -q -- "$flag" <<<"$out" || fail "slots --help does not mention $flag"
    done
    echo "passed: --help mentions ${flags[*]}"
    exit 0
fi

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/install-deps installs it)"
        exit $skipped
    fi
done
[ -n "$close_window" ] || {
    echo "SKIPPED: close_window was not built (no X11 development files)"
    exit $skipped
}

# Starts Xvfb on the first free display of :71-:79 and points DISPLAY at it.
start_display() {
    for n in 71 72 73 74 75 76 77 78 79; do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
        local xvfb=$!
        for _ in $(seq 50); do
            kill -0 "$xvfb" 2>/dev/null || break
            if xdotool getdisplaygeometry --display ":$n" >/dev/null 2>&1 ||
                DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
                pids+=("$xvfb")
                export DISPLAY=":$n"
                return 0
            fi
            sleep 0.1
        done
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    done
    fail "no free X display among :71-:79"
}

# Starts the game on the data folder and waits for its window; sets game and window.
start_game() {
    "$slots" --data-dir "$work/data" >"$work/$1.log" 2>&1 &
    game=$!
    pids+=("$game")
    window="$(timeout 30 xdotool search --sync --name "Merovanta Slots" 2>/dev/null | head -1)"
    [ -n "$window" ] || fail "the game's window did not appear within 30 s"
}

# Closes the window as a window manager would and wants exit code 0 within the limit.
close_game() {
    "$close_window" "$window" || fail "could not send the close message"
    for _ in $(seq $exit_limit_tenths); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game" 2>/dev/null && fail "the game was still running $((exit_limit_tenths / 10)) s after its window was closed"
    wait "$game"
    local code=$?
    [ "$code" -eq 0 ] || fail "the game exited with $code after its window was closed"
    grep -q '^\[error\]' "$work/$1.log" && fail "the game logged an error"
    return 0
}

mkdir -p "$work/data"
start_display
case "$check" in
window)
    start_game first
    # The middle of the lower part of the screen, where the first screen keeps its main button.
    xdotool mousemove --window "$window" 640 620 click 1 || fail "xdotool could not click in the window"
    sleep 0.5
    kill -0 "$game" 2>/dev/null || fail "the game ended after a click"
    close_game first
    echo "passed: the window appeared, took a click and closed cleanly"
    ;;
second_copy)
    start_game first
    timeout 30 "$slots" --data-dir "$work/data" >"$work/second.log" 2>&1
    code=$?
    [ "$code" -ne 0 ] || fail "a second copy on the same data folder exited with 0"
    [ "$code" -ne 124 ] || fail "a second copy on the same data folder did not stop by itself"
    grep -q "Another copy of Merovanta Slots is already running" "$work/second.log" ||
        fail "the second copy did not say why it stopped"
    cat "$work/second.log"
    kill -0 "$game" 2>/dev/null || fail "the first copy ended when the second started"
    close_game first
    echo "passed: the second copy stopped with exit code $code and a clear message"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
