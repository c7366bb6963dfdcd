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
source bench/xvfb.sh
cleanup() {
    stop_xvfb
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

start_xvfb
median_ms "windowed 720x1280" env DISPLAY="$display" SDL_AUDIODRIVER=dummy \
    "$game" --frames 1 --data-dir "$data"
