#!/usr/bin/env bash
# run_endings.sh GUNWALE WORKDIR: how runs end when something outside stops them. SIGTERM and
# SIGINT end a headless and a windowed run as closing the window does: exit status 0, with
# the event log and the recording written to their end (each run is long; the signal comes
# after a few seconds, well into play). A screenshot that cannot be written fails the run
# with the system's reason.
set -euo pipefail
game=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1440x24" "$0" "$@"
fi
set -m  # runs started in the background hear SIGINT, as in a terminal
export SDL_AUDIODRIVER=dummy
rm -rf "$work"
mkdir -p "$work"
fail() { echo "run_endings: $*"; exit 1; }

# interrupt SIGNAL SECONDS DIR ARGS...: runs the game with ARGS, signals it, expects status 0.
interrupt() {
    local signal=$1 seconds=$2 dir=$3
    shift 3
    mkdir -p "$dir"
    "$game" "$@" --frames 100000000 --data-dir "$dir/data" 2>"$dir/game.log" &
    local pid=$! status=0
    sleep "$seconds"
    kill -"$signal" "$pid"
    wait "$pid" || status=$?
    [[ $status == 0 ]] || fail "$dir: exit status $status after SIG$signal: $(cat "$dir/game.log")"
}

window=(--size 128x228 --no-vsync)  # small and unthrottled, so play is well on in seconds
for mode in headless windowed; do
    if [[ $mode == headless ]]; then args=(--headless) wait=3; else args=("${window[@]}") wait=6; fi
    for signal in TERM INT; do
        dir="$work/$mode-$signal"
        interrupt "$signal" "$wait" "$dir" "${args[@]}" --replay "$here/tap-start.replay" \
            --event-log "$dir/events.log"
        grep -q "level_live" "$dir/events.log" || fail "$dir: the event log was not flushed"
    done
    # A recording cut by a signal ends on a whole frame: it replays to the same events.
    dir="$work/$mode-record"
    interrupt TERM "$wait" "$dir" "${args[@]}" --record "$dir/play.replay" \
        --event-log "$dir/events.log"
    "$game" --headless --replay "$dir/play.replay" --event-log "$dir/replayed.log" \
        --data-dir "$dir/replay-data" 2>>"$dir/game.log" || fail "$dir: the recording is cut"
    diff "$dir/events.log" "$dir/replayed.log" || fail "$dir: the replay differs"
done
status=0
"$game" --frames 3 --screenshot /dev/full --data-dir "$work/screenshot-data" \
    2>"$work/screenshot.log" || status=$?
[[ $status != 0 ]] || fail "a screenshot to a full disk passed for written"
grep -qx "gunwale: cannot write the screenshot /dev/full: No space left on device" \
    "$work/screenshot.log" || fail "the screenshot failure does not say why: $(cat "$work/screenshot.log")"
echo "run endings: signals end runs whole; a screenshot that cannot be written fails the run"
