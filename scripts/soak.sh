#!/usr/bin/env bash
# soak.sh N [SEED]: the bot plays N levels in one process, shopping between them, twice: built
# with AddressSanitizer and UndefinedBehaviorSanitizer (any report ends the run), then in
# Release. After each run it checks that
#   - resident memory stays flat once the level list has been played through once (the
#     curve is printed, one figure per pass through the list),
#   - the store holds what the event log adds up to: coins won less coins spent, kills paid,
#     and one level further for each win (coming round to the first after the last),
#   - no pool holds more objects after the first pass than during it.
#
#   scripts/soak.sh 1000
set -euo pipefail
cd "$(dirname "$0")/.."
levels=${1:?usage: soak.sh N [SEED]}
seed=${2:-1}
[[ $levels =~ ^[1-9][0-9]*$ ]] || { echo "soak.sh: '$levels' is not a number of levels" >&2; exit 2; }
scripts/install-deps.sh
scripts/build.sh build/soak-sanitized RelWithDebInfo -DGUNWALE_SANITIZE=ON -DGUNWALE_BUILD_TESTS=OFF
scripts/build.sh build/bench Release -DGUNWALE_BUILD_TESTS=OFF
# A small quarantine keeps freed memory from looking like growth; leaks are checked at exit.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1:quarantine_size_mb=16:intercept_tls_get_addr=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0

# Levels in one pass through the list.
pass=$(grep -o '{"template": "Level[A-Za-z0-9]*"}' content/scene.json | wc -l)
# Growth allowed after the first pass: allocator slack, not a leak.
slack_kb=8192

sql() { sqlite3 "$1/prefs.sqlite" "select value from prefs where key = '$2'"; }

# Sums the field `key=` over the events named `name` in the event log.
events_sum() {
    awk -v name="$2" -v key="$3" '$2 == name {
        for (i = 3; i <= NF; ++i) if (index($i, key "=") == 1) sum += substr($i, length(key) + 2)
    } END { print sum + 0 }' "$1"
}

soak() {
    local label=$1 game=$2
    local data
    data=$(mktemp -d)
    echo "$label: $levels levels, $pass to a pass, seed $seed"
    local started
    started=$(date +%s)
    coproc BOT { exec "$game" --headless --autoplay "$levels" --autoplay-shop --seed "$seed" \
        --data-dir "$data" --event-log "$data/events.log" 2>"$data/stderr"; }
    local pid=$BOT_PID played=0 wins=0 rss first_pass_kb=0 most_kb=0 line
    while IFS= read -r line <&"${BOT[0]}"; do
        [[ $line == level\ * ]] || continue
        played=$((played + 1))
        [[ $line == *" win "* ]] && wins=$((wins + 1))
        rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
        if ((played % pass == 0)); then
            echo "  after $played levels ($wins won): $((rss / 1024)) MB resident"
        fi
        if ((played == pass)); then first_pass_kb=$rss; fi
        if ((played > pass && rss > most_kb)); then most_kb=$rss; fi
    done
    local status=0
    wait "$pid" || status=$?
    local failed=0
    if ((status != 0)); then
        echo "  FAILED: the game exited with status $status"
        tail -20 "$data/stderr"
        failed=1
    fi
    if ((played > pass && most_kb > first_pass_kb + slack_kb)); then
        echo "  FAILED: resident memory grew from $((first_pass_kb / 1024)) MB after the first pass to $((most_kb / 1024)) MB"
        failed=1
    fi
    local log=$data/events.log
    local coins_won coins_spent kills_paid level_wins
    coins_won=$(events_sum "$log" level_reward coins)
    coins_spent=$(events_sum "$log" coins_spent price)
    kills_paid=$(events_sum "$log" level_reward kills)
    level_wins=$(grep -c 'level_finish result="win"' "$log" || true)
    local coins kills level
    coins=$(sql "$data" COINS)
    kills=$(sql "$data" KILLS)
    level=$(sql "$data" LEVEL_NUMBER)
    if [[ $coins != $((coins_won - coins_spent)) || $kills != "$kills_paid" ]] ||
        ((level % pass != level_wins % pass)); then
        echo "  FAILED: the store holds coins $coins, kills $kills, level $level; the events add up to $((coins_won - coins_spent)), $kills_paid, $level_wins wins"
        failed=1
    fi
    # The largest size of each pool during the first pass, against every later level.
    if ! awk -v pass="$pass" '$2 == "pools" {
            ++n
            for (i = 3; i <= NF; ++i) {
                split($i, kv, "=")
                if (n <= pass) { if (kv[2] > most[kv[1]]) most[kv[1]] = kv[2] }
                else if (kv[2] > most[kv[1]]) { print "  FAILED: pool " kv[1] " grew to " kv[2] " at level " n " (" most[kv[1]] " in the first pass)"; bad = 1 }
            }
        } END { exit bad }' "$log"; then
        failed=1
    fi
    echo "  $played levels, $wins won, in $(($(date +%s) - started)) s; store: $coins coins, $kills kills, level $level"
    rm -rf "$data"
    return $failed
}

status=0
soak "sanitized" build/soak-sanitized/app/gunwale || status=1
soak "release" build/bench/app/gunwale || status=1
((status == 0)) && echo "soak.sh: all checks passed"
exit $status
