#!/usr/bin/env bash
# autoplay_speed.sh [GAME] [RUNS]: how many times faster than real time the built-in bot plays
# the first three levels headless from a fresh store: the game seconds of its levels (as it
# prints them) over the whole process's wall time, the median of RUNS runs (default 9),
# seeds 1..RUNS.
#
#   bench/autoplay_speed.sh build/bench/app/gunwale
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/bench/app/gunwale}
runs=${2:-9}
[[ -x "$game" ]] || { echo "autoplay_speed.sh: no game at $game (build build/bench first)" >&2; exit 2; }

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

ratios=()
for seed in $(seq 1 "$runs"); do
    rm -rf "${data:?}"/*
    start=$(date +%s%N)
    lines=$("$game" --headless --autoplay 3 --seed "$seed" --data-dir "$data" 2>/dev/null)
    end=$(date +%s%N)
    played=$(awk '/^level / { sum += $5 } END { print sum + 0 }' <<<"$lines")
    ratios+=("$(awk -v s="$played" -v ns=$((end - start)) 'BEGIN { printf "%.0f", s / (ns / 1e9) }')")
    echo "seed $seed: $played game seconds, $(((end - start) / 1000000)) ms" >&2
done
median=$(printf '%s\n' "${ratios[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
echo "the bot plays at ${median}x real time (median of $runs runs)"
