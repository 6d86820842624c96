#!/usr/bin/env bash
# Checks of the real game binary, each as a person would do it:
#   help         `slots --help` exits 0 and mentions every flag;
#   quiet        ten seconds of a first launch on the offscreen driver print nothing, and the same
#                with --verbose or the setting log.level=info prints the log;
#   window       under a virtual X display the window appears, takes a click, and closing it ends
#                the game cleanly (exit 0) within a few seconds;
#   second_copy  a second copy on the same data folder stops with a clear message, and the first
#                copy is unharmed;
#   spin         from a fresh data folder, clicks by pixel position through the day's entry pages to
#                the lobby, into Hot Seven at its first bet, spins once, closes the window, and reads
#                the stored profile: the spin earned experience and the coins moved. Pictures of each
#                screen land in window_spin/ under the working folder.
#
#   slots_checks.sh CHECK SLOTS CLOSE_WINDOW [PLAYTEST]
#
# Exits 77 (a skip for ctest) when Xvfb or xdotool are missing, saying which.
set -uo pipefail
check="$1" slots="$2" close_window="${3:-}" playtest="${4:-}"
skipped=77
# Under the sanitizer build the X, GL and D-Bus client libraries keep allocations for the life of
# the process, which the leak checker would count against the exit code. Leaks in the game's own code
# are caught by the unit tests on the offscreen driver; here only the exit code matters.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# How long the game has to exit after its window is closed.
exit_limit_tenths=50

flags=(--data-dir --size --fullscreen --language --now --seed --host --set --verbose --scene --frames --screenshot --help)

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

if [ "$check" = quiet ]; then
    export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
    out="$("$slots" --data-dir "$work/quiet" --frames 600 2>&1)"
    code=$?
    [ "$code" -eq 0 ] || fail "slots --frames 600 exited with $code: $out"
    [ -z "$out" ] || fail "a session where all is well printed:
$out"
    out="$("$slots" --data-dir "$work/verbose" --frames 60 --verbose 2>&1)"
    grep -q '^\[info\] ' <<<"$out" || fail "slots --verbose printed no info line: $out"
    echo "passed: nothing printed; --verbose printed $(wc -l <<<"$out") lines"
    out="$("$slots" --data-dir "$work/verbose" --frames 60 --set log.level=info 2>&1)"
    grep -q '^\[info\] ' <<<"$out" || fail "log.level=info printed no info line: $out"
    out="$("$slots" --data-dir "$work/verbose" --frames 60 --set log.level=loud 2>&1)"
    grep -q '^\[warning\] log.level "loud" ignored' <<<"$out" || fail "log.level=loud was not refused: $out"
    echo "passed: the setting log.level picks the level"
    exit 0
fi

tools=(Xvfb xdotool)
# ImageMagick reads the screen for the spin check.
[ "$check" = spin ] && tools+=(import convert)
for tool in "${tools[@]}"; do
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

# Starts the game on the data folder (with any further flags) and waits for its window; sets game
# and window.
start_game() {
    local name="$1"
    shift
    "$slots" --data-dir "$work/data" "$@" >"$work/$name.log" 2>&1 &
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
spin)
    [ -x "$playtest" ] || fail "no playtest binary given to read the stored profile"
    pictures="$PWD/window_spin"
    rm -rf "$pictures"
    mkdir -p "$pictures"
    # The window's own pixels, 1280x720 at this size, whatever the X screen around it.
    start_game first --size 1280x720 --seed 5 --now 2026-01-05T12:00:00
    shots=0
    # look NAME: a picture of the window now, kept as window_spin/NN-NAME.png, for the pixel tests.
    look() {
        shots=$((shots + 1))
        shot="$pictures/$(printf '%02d' $shots)-$1.png"
        import -window "$window" "$shot" 2>/dev/null || fail "could not take a picture of the window"
    }
    # colour X Y: the pixel's kind in the last picture: green, red, blue, grey or other.
    colour() {
        local hex r g b
        hex="$(convert "$shot" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')"
        r=$((16#${hex:1:2})) g=$((16#${hex:3:2})) b=$((16#${hex:5:2}))
        if [ $g -gt 150 ] && [ $r -lt 110 ] && [ $b -lt 110 ]; then echo green
        elif [ $r -gt 150 ] && [ $g -lt 70 ] && [ $b -lt 70 ]; then echo red
        elif [ $b -gt 180 ] && [ $r -lt 90 ]; then echo blue
        elif [ $r -gt 120 ] && [ $r -lt 210 ] && [ $((r > b ? r - b : b - r)) -lt 40 ] && [ $((r > g ? r - g : g - r)) -lt 40 ]; then echo grey
        else echo other
        fi
    }
    # wait_for NAME X Y SECONDS WHY: pictures until the pixel turns green, or fails saying why.
    wait_for() {
        for _ in $(seq $(($4 * 2))); do
            sleep 0.5
            look "$1"
            [ "$(colour "$2" "$3")" = green ] && return 0
        done
        fail "$5 (see $pictures)"
    }
    click() {
        xdotool mousemove --window "$window" "$1" "$2" click 1 || fail "xdotool could not click in the window"
    }
    # The day's entry pages come one after another, each a moment after the last closed: the
    # sign-in (its green COLLECT), the sale (its red close, shown a little late), the daily wheel
    # (its red close) and the video offer (its grey NO, THANKS). Close whichever is up, until the
    # lobby's blue settings button shows undimmed.
    lobby=0
    for _ in $(seq 120); do
        sleep 0.5
        look entry
        if [ "$(colour 1215 45)" = blue ]; then lobby=1 && break
        elif [ "$(colour 305 520)" = green ]; then click 410 500
        elif [ "$(colour 940 155)" = red ]; then click 952 141
        elif [ "$(colour 850 195)" = red ]; then click 872 190
        elif [ "$(colour 385 500)" = grey ]; then click 490 487
        else rm -f "$shot"; shots=$((shots - 1)); continue
        fi
        mv "$shot" "${shot%entry.png}closed.png"
    done
    [ $lobby = 1 ] || fail "the lobby did not show within a minute (see $pictures)"
    mv "$shot" "${shot%entry.png}lobby.png"
    # Hot Seven's tile, first in the lower row, opens its card; its first bet (PLAY 180) enters.
    click 127 477
    wait_for card 235 570 10 "Hot Seven's card did not open"
    click 318 551
    wait_for machine 1020 700 30 "Hot Seven did not come up with its SPIN button"
    click 1130 660
    sleep 6
    look spun
    close_game first
    profile="$("$playtest" --data-dir "$work/data" 2>/dev/null <<<"get money
get experience")" || fail "the stored profile did not read"
    echo "$profile"
    # A fresh player has 15,000 coins and the day's sign-in gives 500; the spin takes its bet of 180
    # and pays what it won, which the stored coins must show.
    grep -Eqx "experience=[0-9.e+-]+" <<<"$profile" && ! grep -qx "experience=0" <<<"$profile" ||
        fail "the spin earned no experience"
    money="$(sed -n 's/^money=//p' <<<"$profile")"
    [[ "$money" =~ ^[0-9]+$ ]] && [ "$money" -ge 15320 ] && [ "$money" -ne 15500 ] ||
        fail "the stored coins ($money) do not show one spin of 180 after 15,500"
    echo "passed: clicked through $shots screens to one spin in Hot Seven; pictures in $pictures"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
