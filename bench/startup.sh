#!/usr/bin/env bash
# startup.sh [GAME] [RUNS]: whole-process time of the game drawing its first menu frame and
# quitting, headless and in a window under Xvfb, as the median of RUNS runs (default 15) after
# one warm-up. The figure includes tearing the window down again, so the time to the first
# drawn frame is below it.
#
#   bench/startup.sh build/bench/app/gunwale
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/bench/app/gunwale}
runs=${2:-15}
[[ -x "$game" ]] || { echo "startup.sh: no game at $game (build build/bench first)" >&2; exit 2; }

data=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$data"
}
trap cleanup EXIT

# Milliseconds for one run of the command, from fork to exit.
run_ms() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

median_ms() {
    local label=$1
    shift
    "$@" >/dev/null 2>&1 || { echo "startup.sh: '$*' failed" >&2; exit 1; }
    local times=()
    for ((i = 0; i < runs; ++i)); do
        times+=("$(run_ms "$@")")
    done
    local sorted
    sorted=$(printf '%s\n' "${times[@]}" | sort -n)
    echo "$label: median $(echo "$sorted" | sed -n "$(((runs + 1) / 2))p") ms," \
        "min $(echo "$sorted" | head -1) ms, max $(echo "$sorted" | tail -1) ms over $runs runs"
}

median_ms "headless" "$game" --headless --frames 1 --data-dir "$data"

# A display of our own, so the server's start is not counted.
number=$((90 + RANDOM % 400))
display=:$number
Xvfb "$display" -screen 0 1280x1440x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    [[ -S /tmp/.X11-unix/X$number ]] && break
    sleep 0.1
done
median_ms "windowed 720x1280" env DISPLAY="$display" SDL_AUDIODRIVER=dummy \
    "$game" --frames 1 --data-dir "$data"
