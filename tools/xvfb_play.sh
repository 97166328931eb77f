#!/usr/bin/env bash
# Plays the game in a real window on a virtual X screen, the way a player
# would: mouse presses, drags and the Escape key sent to the window.
#
#   tools/xvfb_play.sh PLAYFILE [OUT_DIR]
#
# The game starts as `hearthbrew --frame 1280x720`, a 1280 x 720 window at the
# top left of a screen of at least 1920 x 1080, with a fresh settings store
# under OUT_DIR/store (OUT_DIR defaults to a new temporary folder; it also
# receives the screenshots and the game's output). A `--frame WxH` among the
# play file's args (or in HB_ARGS) starts a window of that size instead.
# Environment: BUILD_DIR (default build) or HB_BIN (the program to run);
# HB_ARGS, more options for it (such as "--seed 7 --date 2026-12-31T12:00:00",
# so that seats and orders come out the same on every play).
#
# Play file: one command per line; blank lines and '#' comments are skipped.
# Points are in the 1280 x 720 layout, y up, as in the headless scripts: the
# game centres that layout on the screen it lays out at launch (1180 wide below
# a 1.64 : 1 window, else as wide as the window at a height of 720), and after a
# resize the points follow that screen to where the window shows it.
#   store KEY TYPE VALUE         before the game starts (these lines come first):
#                                put KEY in the store; TYPE bool, int, float or string
#   args OPTION...               also before the start: more options for the game,
#                                after those of HB_ARGS (such as "--level 1:2")
#   wait SECONDS                 let the game run on (real time)
#   click X Y                    press and release the left button
#   drag X1 Y1 X2 Y2 [SECONDS]   press, move (default 0.3 s), release
#   back                         the Escape key (the phone's back key)
#   resize WIDTH HEIGHT          resize the window (in pixels)
#   shot NAME                    the window into OUT_DIR/NAME.png
#   expect-drawn NAME            fail unless shot NAME shows more than one colour
#   quit                         close the game (also done after the last line)
#   expect-store KEY [VALUE]     after quit: fail unless the store holds KEY (= VALUE)
#
# Exit codes: 0 played, 1 an expectation failed, 2 bad use or no window,
# 77 Xvfb, xdotool or python3 not installed (tools/dev.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
TOOLS=$PWD/tools

[ $# -ge 1 ] && [ $# -le 2 ] || { awk 'NR > 1 && !/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }' "$0" >&2; exit 2; }
PLAY=$1
[ -r "$PLAY" ] || { echo "xvfb_play: cannot read $PLAY" >&2; exit 2; }
for tool in Xvfb xdotool python3; do
    command -v "$tool" >/dev/null || { echo "xvfb_play: $tool is not installed; skipped" >&2; exit 77; }
done
BIN=${HB_BIN:-${BUILD_DIR:-build}/hearthbrew}
[ -x "$BIN" ] || { echo "xvfb_play: no program at $BIN (build first)" >&2; exit 2; }

OUT=${2:-$(mktemp -d /tmp/hb-xvfb-XXXXXX)}
mkdir -p "$OUT"
# Every play starts as a first start.
rm -rf "$OUT/store"
WORK=$(mktemp -d /tmp/hb-xvfb-fb-XXXXXX)
XVFB_PID=""
GAME_PID=""
cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# Leading store lines go in before the game first opens its store.
awk '{ sub(/#.*/, "") } NF == 0 { next } $1 != "store" && $1 != "args" { exit } $1 == "store" { print $2, $3, $4 }' \
    "$PLAY" >"$WORK/seed"
GAME_ARGS=$(awk '{ sub(/#.*/, "") } NF == 0 { next } $1 != "store" && $1 != "args" { exit }
                 $1 == "args" { $1 = ""; printf "%s", $0 }' "$PLAY")

# The window's size: the last --frame the game is given wins, as in its own options.
WIDTH=1280
HEIGHT=720
prev=""
# shellcheck disable=SC2086 # HB_ARGS and the args lines are lists of options
for arg in ${HB_ARGS:-} $GAME_ARGS; do
    if [ "$prev" = --frame ]; then
        [[ $arg =~ ^([0-9]+)x([0-9]+)$ ]] || { echo "xvfb_play: --frame wants WIDTHxHEIGHT, got '$arg'" >&2; exit 2; }
        WIDTH=${BASH_REMATCH[1]}
        HEIGHT=${BASH_REMATCH[2]}
    fi
    prev=$arg
done
# The width of the screen the game lays out at launch, which stays with it.
SHOWN=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { if (w / h < 1.64) print 1180; else print w * 720 / h }')
SCREEN_W=$((WIDTH > 1920 ? WIDTH : 1920))
SCREEN_H=$((HEIGHT > 1080 ? HEIGHT : 1080))

# -displayfd picks a free display, so runs side by side do not meet.
Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -fbdir "$WORK" -nolisten tcp 3>"$WORK/display" 2>"$OUT/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
done
[ -s "$WORK/display" ] || { echo "xvfb_play: Xvfb did not start (see $OUT/xvfb.log)" >&2; exit 2; }
export DISPLAY=:$(head -n1 "$WORK/display")

if [ -s "$WORK/seed" ]; then
    mkdir -p "$OUT/store"
    python3 - "$OUT/store/settings.sqlite" "$WORK/seed" <<'EOF'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)")
kinds = {"bool": lambda v: int(v in ("1", "true")), "int": int, "float": float, "string": str}
for line in open(sys.argv[2]):
    key, kind, value = line.split()
    if kind not in kinds:
        sys.exit("store: unknown type %s" % kind)
    db.execute("INSERT OR REPLACE INTO kv (key, type, value) VALUES (?, ?, ?)", (key, kind, kinds[kind](value)))
db.commit()
EOF
fi

# No sound card on a virtual screen: the mixer still runs, into nothing.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# shellcheck disable=SC2086 # HB_ARGS and the args lines are lists of options
"$BIN" --frame 1280x720 --store "$OUT/store" ${HB_ARGS:-} $GAME_ARGS >"$OUT/game.out" 2>"$OUT/game.err" &
GAME_PID=$!
WINDOW=$(timeout 30 xdotool search --sync --name '^HearthBrew$' 2>/dev/null | head -n1 || true)
if [ -z "$WINDOW" ]; then
    echo "xvfb_play: no game window came up (see $OUT/game.err)" >&2
    cat "$OUT/game.err" >&2
    exit 2
fi
xdotool windowmove --sync "$WINDOW" 0 0 >/dev/null 2>&1 || true
xdotool windowfocus "$WINDOW" >/dev/null 2>&1 || true

# A layout point sits (SHOWN - 1280) / 2 to the right on the game's screen,
# which is fitted whole into the window, centred; y turns to count from the top.
calc() { awk "BEGIN { print $* }"; }
to_window() {
    awk -v x="$1" -v y="$2" -v w="$WIDTH" -v h="$HEIGHT" -v v="$SHOWN" 'BEGIN {
        s = w / v < h / 720 ? w / v : h / 720
        printf "%d %d", (w - v * s) / 2 + (x + (v - 1280) / 2) * s + 0.5, (h - 720 * s) / 2 + (720 - y) * s + 0.5 }'
}
move() { xdotool mousemove --window "$WINDOW" $(to_window "$1" "$2"); }

quit_game() {
    [ -z "$GAME_PID" ] && return 0
    # SDL turns SIGTERM into a quit request: the game closes as if the window were closed.
    kill -TERM "$GAME_PID" 2>/dev/null || true
    for _ in $(seq 300); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$GAME_PID" 2>/dev/null; then
        kill -KILL "$GAME_PID" 2>/dev/null || true
        echo "xvfb_play: the game did not close within 30 s (see $OUT/game.err)" >&2
        exit 1
    fi
    local code=0
    wait "$GAME_PID" || code=$?
    GAME_PID=""
    [ "$code" = 0 ] || { echo "xvfb_play: the game ended with code $code (see $OUT/game.err)" >&2; exit 1; }
}

failed=0
n=0
started=0
while IFS= read -r raw || [ -n "$raw" ]; do
    n=$((n + 1))
    line=${raw%%#*}
    read -r -a w <<<"$line" || true
    [ ${#w[@]} -eq 0 ] && continue
    if [ -n "$GAME_PID" ] && ! kill -0 "$GAME_PID" 2>/dev/null; then
        echo "xvfb_play: $PLAY:$n: the game has ended" >&2
        exit 1
    fi
    if [ "${w[0]}" = store ] || [ "${w[0]}" = args ]; then
        [ $started = 0 ] || { echo "xvfb_play: $PLAY:$n: store and args lines come before the others" >&2; exit 2; }
        continue
    fi
    started=1
    case "${w[0]}" in
        wait) sleep "${w[1]}" ;;
        click)
            move "${w[1]}" "${w[2]}"
            xdotool mousedown 1; sleep 0.05; xdotool mouseup 1 ;;
        drag)
            seconds=${w[5]:-0.3}
            steps=10
            move "${w[1]}" "${w[2]}"
            xdotool mousedown 1
            for i in $(seq $steps); do
                sleep "$(calc "$seconds / $steps")"
                move "$(calc "${w[1]} + (${w[3]} - ${w[1]}) * $i / $steps")" \
                     "$(calc "${w[2]} + (${w[4]} - ${w[2]}) * $i / $steps")"
            done
            xdotool mouseup 1 ;;
        back) xdotool windowfocus "$WINDOW" key Escape ;;
        resize)
            WIDTH=${w[1]}
            HEIGHT=${w[2]}
            xdotool windowsize --sync "$WINDOW" "$WIDTH" "$HEIGHT" ;;
        shot) python3 "$TOOLS/xwd_to_png.py" "$WORK/Xvfb_screen0" "$OUT/${w[1]}.png" "$WIDTH" "$HEIGHT" ;;
        expect-drawn)
            if ! python3 - "$OUT/${w[1]}.png" <<'EOF'
import sys, zlib
data = open(sys.argv[1], "rb").read()
# Our own PNG: one IDAT of unfiltered RGBA rows.
at = data.index(b"IDAT")
size = int.from_bytes(data[at - 4:at], "big")
rows = zlib.decompress(data[at + 4:at + 4 + size])
width = int.from_bytes(data[16:20], "big")
stride = 1 + 4 * width
colours = {rows[i:i + 4] for r in range(0, len(rows), stride * 8) for i in range(r + 1, r + stride, 32)}
sys.exit(0 if len(colours) > 1 else 1)
EOF
            then
                echo "xvfb_play: $PLAY:$n: shot ${w[1]} is one colour" >&2
                failed=1
            fi ;;
        quit) quit_game ;;
        expect-store)
            quit_game
            if ! python3 - "$OUT/store/settings.sqlite" "${w[1]}" "${w[2]-}" "${#w[@]}" <<'EOF'
import sqlite3, sys
path, key, want, count = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
db = sqlite3.connect("file:%s?mode=ro" % path, uri=True)
row = db.execute("SELECT value FROM kv WHERE key = ?", (key,)).fetchone()
if row is None:
    sys.exit("store has no %s" % key)
if count > 2 and str(row[0]) != want:
    sys.exit("store has %s=%s, not %s" % (key, row[0], want))
EOF
            then
                echo "xvfb_play: $PLAY:$n: expect-store ${w[*]:1} failed" >&2
                failed=1
            fi ;;
        *) echo "xvfb_play: $PLAY:$n: unknown command '${w[0]}'" >&2; exit 2 ;;
    esac
done <"$PLAY"
quit_game
echo "xvfb_play: played $PLAY; screenshots and store in $OUT" >&2
exit $failed
