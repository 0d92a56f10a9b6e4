#!/usr/bin/env bash
# window.sh BIN_DIR SCENARIO: plays the real game in a real window on a virtual X display, on the real clock, at a
# size other than the canvas's own, with xdotool as the finger.
#
# A scenario is a few files beside this one: SCENARIO.prefs.json (the store before the first start), the plans
# SCENARIO.1.lua, SCENARIO.2.lua, ... (one a start of the game) and SCENARIO.check.lua (what the store holds at
# the end). The driver plays each plan headless at the same size, and its gestures (record.lua) are played again
# in the window, each at its moment: the window must come out where the driver did.
set -euo pipefail

bin=$(realpath "$1")
scenario=$2
here=$(dirname "$(realpath "$0")")

SIZE=${WINDOW_SIZE:-600x1200}   # 1:2, neither the canvas's 9:16 nor its pixel size
WIDTH=${SIZE%x*} HEIGHT=${SIZE#*x}
BOOT_SECONDS=30      # the most a start may take to show its home screen
SETTLE_SECONDS=2.5   # the home screen's entrance, which each plan also waits out before it records
STRETCH=${WINDOW_STRETCH:-1.25}  # the window plays each gesture this much later than the driver did: a busy
                                 # machine's frames come late, never early
EXIT_SECONDS=10      # the most the game may take to end after its own quit
SHOT_RMSE=0.12       # how far (0..1) a window capture, shrunk, may be from the driver's picture of that moment
SYNC_SECONDS=8       # how long the window may take to show what the driver showed
DOWN_REST=0.3        # a finger rests this long where it is about to press
FILLED_LEVEL=110     # a board cell whose centre is brighter than this (0..255, its strongest channel) shows a block

if [[ -z "${WINDOW_ON_XVFB:-}" ]]; then
    WINDOW_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 $((WIDTH + 64))x$((HEIGHT + 64))x24 -nolisten tcp" "$0" "$@"
fi

work=$(mktemp -d)
game_pid=
cleanup() {
    if [[ -n $game_pid ]]; then
        kill -TERM "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    if [[ -n ${WINDOW_KEEP:-} ]]; then
        echo "kept $work"
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

fail() {
    echo "$scenario: $*" >&2
    exit 1
}

drive() {
    "$bin/vossel-drive" --size "$SIZE" "$@"
}

# The store both runs start from, made by the driver from the scenario's preferences.
prefs=()
[[ -f $here/$scenario.prefs.json ]] && prefs=(--prefs "$here/$scenario.prefs.json")
drive --data "$work/fresh" "${prefs[@]}" "$here/nothing.lua" >/dev/null
cp -r "$work/fresh" "$work/plan"
cp -r "$work/fresh" "$work/data"

# The plans, headless, one after another in one data folder as the window's starts will be.
parts=()
for plan in "$here/$scenario".[0-9].lua; do
    part=$(basename "$plan" .lua)
    mkdir -p "$work/$part"
    WINDOW_SHOTS="$work/$part" "$bin/vossel-drive" --size "$SIZE" --data "$work/plan" "$plan" >"$work/$part.plan" ||
        fail "the driver could not play $part: $(tail -n 5 "$work/$part.plan")"
    parts+=("$part")
done

milestone() {
    sed -n "s/^\[milestone\] $2 \([0-9.]*\)$/\1/p" "$1" | head -n 1
}

start_game() {
    VOSSEL_MILESTONES=1 "$bin/vossel" --data "$work/data" --size "$SIZE" 2>"$work/$1.log" &
    game_pid=$!
    local waited=0
    until [[ -n $(milestone "$work/$1.log" "home screen") ]]; do
        if ! kill -0 "$game_pid" 2>/dev/null || ((waited++ > BOOT_SECONDS * 20)); then
            fail "no home screen in $1; its log: $(tail -n 20 "$work/$1.log")"
        fi
        sleep 0.05
    done
    window=$(timeout 10 xdotool search --sync --pid "$game_pid" --name Vossel | head -n 1)
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2))
    xdotool windowfocus "$window" 2>/dev/null || true
    sleep "$SETTLE_SECONDS"
}

# The game must end by itself within EXIT_SECONDS, with exit code 0.
await_exit() {
    local waited=0
    while kill -0 "$game_pid" 2>/dev/null; do
        ((waited++ > EXIT_SECONDS * 20)) && fail "the game did not end after its quit (part $1)"
        sleep 0.05
    done
    local code=0
    wait "$game_pid" || code=$?
    game_pid=
    ((code == 0)) || fail "the game ended with code $code after its quit (part $1)"
}

stop_game() {
    kill -TERM "$game_pid"
    wait "$game_pid" || fail "the game failed when its window closed (part $1)"
    game_pid=
}

capture() {
    import -window "$window" "$1" 2>/dev/null || fail "no capture of the window"
}

# The window's capture against the driver's picture of the same moment, both shrunk to their broad shapes. The
# window may come late (its loads and frames take real time on a busy machine): it is captured again until it
# matches, for at most SYNC_SECONDS, and the gestures after it are played that much later.
rmse_of() {
    convert "$1" -resize 12.5% "$1.small.png" 2>/dev/null || return 0  # a capture cut short: taken again
    convert "$2" -resize 12.5% "$2.small.png"
    (compare -metric RMSE "$1.small.png" "$2.small.png" null: 2>&1 || true) | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p'
}

check_shot() {
    local ours=$work/$1/window-$2.png theirs=$work/$1/$2.png
    [[ -f $theirs ]] || fail "the driver drew no $2"
    local from=$EPOCHREALTIME rmse
    while :; do
        capture "$ours"
        rmse=$(rmse_of "$ours" "$theirs")
        awk -v r="$rmse" -v m="$SHOT_RMSE" 'BEGIN { exit !(r != "" && r <= m) }' && break
        awk -v f="$from" -v n="$EPOCHREALTIME" -v s="$SYNC_SECONDS" 'BEGIN { exit !(n - f > s) }' &&
            fail "the window showed something else than the driver at $2 (RMSE ${rmse:-none}; see $ours)"
        sleep 0.2
    done
    late=$(awk -v f="$from" -v n="$EPOCHREALTIME" 'BEGIN { printf "%.3f", n - f }')
}

# Every board cell shows exactly what the saved board holds: a block where it holds one, an empty well elsewhere.
check_cells() {
    local part=$1
    shift
    local shot=$work/$part/window-cells.png
    capture "$shot"
    local filled
    filled=$(drive --data "$work/dump" "$here/board.lua" | sed -n 's/^filled //p')
    local i=0 wrong=()
    for point in "$@"; do
        local x=${point%,*} y=${point#*,}
        local level
        level=$(convert "$shot" -crop "9x9+$((x - 4))+$((y - 4))" +repage -scale '1x1!' \
            -format '%[fx:int(255*max(r,max(g,b)))]' info:)
        local want=${filled:i:1} shows=0
        ((level > FILLED_LEVEL)) && shows=1
        [[ $want == "$shows" ]] || wrong+=("[$((i / 8)), $((i % 8))] holds $want shows $shows")
        i=$((i + 1))
    done
    ((${#wrong[@]} == 0)) || fail "cells unlike the saved board in $part: ${wrong[*]} (see $shot)"
}

# Plays one part's gestures, each at its moment on the real clock.
play() {
    local part=$1 began=$EPOCHREALTIME ended_by_quit=0
    local finger_down=0
    while read -r word at what rest; do
        [[ $word == at ]] || continue
        local due wait
        due=$(awk -v b="$began" -v a="$at" -v s="$STRETCH" 'BEGIN { printf "%.3f", b + a * s }')
        wait=$(awk -v d="$due" -v n="$EPOCHREALTIME" 'BEGIN { w = d - n; printf "%.3f", (w > 0 ? w : 0) }')
        [[ $wait != 0.000 ]] && sleep "$wait"
        case $what in
        down | move | up)
            read -r x y <<<"$rest"
            xdotool mousemove --window "$window" "$x" "$y"
            if [[ $what == down ]]; then
                # Before a press the finger rests a moment, and the rest of the plan is played that much later.
                sleep "$DOWN_REST"
                began=$(awk -v b="$began" -v l="$DOWN_REST" 'BEGIN { printf "%.6f", b + l }')
                xdotool mousedown 1
                finger_down=1
            elif [[ $what == up ]]; then
                # It lifts at its moment, whether or not the window's frames have caught up with it.
                xdotool mouseup 1
                finger_down=0
            fi
            ;;
        back) xdotool key --window "$window" Escape ;;
        shot)
            check_shot "$part" "$rest"
            began=$(awk -v b="$began" -v l="$late" 'BEGIN { printf "%.6f", b + l }')
            ;;
        cells) check_cells "$part" $rest ;;
        exit) ended_by_quit=1 ;;
        esac
    done <"$work/$part.plan"
    ((finger_down == 0)) || xdotool mouseup 1
    sleep 1
    if ((ended_by_quit)); then
        await_exit "$part"
    else
        stop_game "$part"
    fi
}

# The game's log (in its data folder) says how often it ran silent.
silent_lines() {
    cat "$work"/data/logfile*.txt 2>/dev/null | grep -c 'runs silent' || true
}

for part in "${parts[@]}"; do
    rm -rf "$work/dump" && cp -r "$work/data" "$work/dump"
    before=$(silent_lines)
    start_game "$part"
    play "$part"
    grep -e '^\[Error\]' -e '^\[Exception\]' -e '^\[Assert\]' "$work/$part.log" >&2 &&
        fail "the game logged errors in $part"
    # Without a sound card the sound libraries say nothing, and the game's log says once that it runs silent.
    grep -e 'ALSA lib' -e 'AL lib' "$work/$part.log" >&2 && fail "the sound libraries wrote to standard error"
    if [[ ! -e /dev/snd ]]; then
        said=$(silent_lines)
        ((said - before == 1)) || fail "$((said - before)) lines on running silent in the log of $part"
    fi
done

if [[ -f $here/$scenario.check.lua ]]; then
    drive --data "$work/data" "$here/$scenario.check.lua" || fail "the store is not as the plans left it"
fi
echo "window $scenario ok"
