#!/usr/bin/env bash
# startup.sh BIN_DIR OUT.json: starts the game in a real window on a virtual X display, times its first frame and
# its home screen (the median of a few starts), then tours every screen with the pointer (a classic game with a
# clear, its result and reward box, the jigsaw collection and a picture, the challenge map over three months, a
# challenge level, the badges, the settings and home again), reading the resident memory on each screen and the
# peak of the process. Writes the figures as OUT.json, in the form of the other benchmarks, and each start's
# figures and each screen's memory on standard output.
set -euo pipefail

bin=$(realpath "$1")
out=$(realpath -m "$2")
here=$(dirname "$(realpath "$0")")

STARTS=3            # timed starts; the median counts
WIDTH=750 HEIGHT=1334
BOOT_SECONDS=20     # the most a start may take before the run is called failed
STEP_SECONDS=0.03   # between the pointer's moves, so that each lands in its own frame
WAIT_FACTOR=1.5     # the window waits this much longer than the driver needed, for a busy machine

# Always on a display of its own, even from a desktop: the same screen each time, and nobody's pointer moved.
if [[ -z "${STARTUP_ON_XVFB:-}" ]]; then
    STARTUP_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 $((WIDTH + 50))x$((HEIGHT + 66))x24 -nolisten tcp" "$0" "$@"
fi

work=$(mktemp -d)
game_pid=
cleanup() {
    [[ -n $game_pid ]] && kill -TERM "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A player past the tutorial; the driver stores the preferences and, touring the same screens headless, names
# the points of the gestures. The tour starts from the stored folder, not from what the driver's tour left.
"$bin/vossel-drive" --data "$work/data" --prefs "$here/tour.prefs.json" --size "${WIDTH}x$HEIGHT" \
    "$here/gestures.lua" >"$work/gestures.txt"
rm -rf "$work/data"
"$bin/vossel-drive" --data "$work/data" --prefs "$here/tour.prefs.json" "$here/score.lua" >/dev/null
# Every start begins from the folder as the driver left it, not from what an earlier start saved.
cp -r "$work/data" "$work/fresh"

# milestone LOG NAME: the seconds logged for it, once it is logged.
milestone() {
    sed -n "s/^\[milestone\] $2 \([0-9.]*\)$/\1/p" "$1" | head -n 1
}

# start_game LOG: starts the game on a copy of the data folder and waits for its home screen.
start_game() {
    rm -rf "$work/data" && cp -r "$work/fresh" "$work/data"
    VOSSEL_MILESTONES=1 "$bin/vossel" --data "$work/data" --size "${WIDTH}x$HEIGHT" 2>"$1" &
    game_pid=$!
    local waited=0
    until [[ -n $(milestone "$1" "home screen") ]]; do
        if ! kill -0 "$game_pid" 2>/dev/null || ((waited++ > BOOT_SECONDS * 20)); then
            echo "the game did not reach its home screen; its log:" >&2
            cat "$1" >&2
            exit 1
        fi
        sleep 0.05
    done
}

stop_game() {
    kill -TERM "$game_pid"
    wait "$game_pid"
    game_pid=
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

first=() home=()
for ((i = 1; i <= STARTS; ++i)); do
    start_game "$work/start$i.log"
    first+=("$(milestone "$work/start$i.log" "first frame")")
    home+=("$(milestone "$work/start$i.log" "home screen")")
    ((i < STARTS)) && stop_game
done

# The last start stays open for the tour, replayed with the pointer through the window.
window=$(timeout 10 xdotool search --sync --pid "$game_pid" --name Vossel | head -n 1)
pointer() { xdotool mousemove --window "$window" "$1" "$2"; }
resident_mb() { awk -v field="$1:" '$1 == field { printf "%.1f", $2 / 1024 }' "/proc/$game_pid/status"; }
screens=()
while read -r gesture x1 y1 x2 y2; do
    case $gesture in
    wait)
        sleep "$(awk -v s="$x1" -v f="$WAIT_FACTOR" 'BEGIN { print s * f }')"
        ;;
    mark)
        screens+=("\"${x1}_MB\": $(resident_mb VmRSS)")
        echo "resident memory on $x1: $(resident_mb VmRSS) MB (peak so far $(resident_mb VmHWM) MB)"
        ;;
    tap)
        pointer "$x1" "$y1"
        xdotool click 1
        ;;
    drag)
        pointer "$x1" "$y1"
        xdotool mousedown 1
        for f in 1 2 3 4 5 6 7 8 9 10; do
            sleep "$STEP_SECONDS"
            pointer $((x1 + (x2 - x1) * f / 10)) $((y1 + (y2 - y1) * f / 10))
        done
        sleep "$STEP_SECONDS"
        xdotool mouseup 1
        ;;
    esac
done <"$work/gestures.txt"
import -window root "$(dirname "$out")/startup-game.png" 2>/dev/null || true
peak_kb=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB$/\1/p' "/proc/$game_pid/status")
stop_game
# What the game left in its data folder shows that the pointer played it: its drop cleared a line.
score=$("$bin/vossel-drive" --data "$work/data" "$here/score.lua" | sed -n 's/^score \([0-9]*\)$/\1/p')
errors=$(cat "$work"/start*.log | grep -c -e '^\[Error\]' -e '^\[Exception\]' -e '^\[Assert\]' || true)

# The memory of each screen, and how much more the home screen holds after the tour than on its first visit.
json_screens=$(IFS=,; echo "${screens[*]}")
growth=$(echo "{$json_screens}" | jq '.home_again_MB - .home_MB')
cat >"$out" <<JSON
{"benchmarks": [{"name": "BM_Startup", "starts": $STARTS,
  "first_frame_s": $(printf '%s\n' "${first[@]}" | median),
  "home_screen_s": $(printf '%s\n' "${home[@]}" | median),
  "peak_resident_MB": $(awk -v kb="$peak_kb" 'BEGIN { printf "%.1f", kb / 1024 }'),
  "home_growth_MB": ${growth:-null}, $json_screens,
  "error_lines": $errors, "score": ${score:-0}}]}
JSON
echo "first frame (s): ${first[*]}; home screen (s): ${home[*]}; peak resident: $peak_kb kB; score: ${score:-0}"
