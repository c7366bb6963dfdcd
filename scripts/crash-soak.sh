#!/usr/bin/env bash
# crash-soak.sh N [SEED]: N times, the bot plays from the saved progress in a Release build
# and is killed with SIGKILL at a random moment (up to two seconds in, a level or two at
# its pace). After each kill the store must pass SQLite's integrity check, must not have
# been set aside as corrupt, and what an earlier run saved must not go back: the bot spends
# nothing, so coins and kills never go down, and the level only moves on with a win (which
# pays coins), coming round to the first again after the last.
#
#   scripts/crash-soak.sh 200
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:?usage: crash-soak.sh N [SEED]}
seed=${2:-1}
[[ $kills =~ ^[1-9][0-9]*$ ]] || { echo "crash-soak.sh: '$kills' is not a number of kills" >&2; exit 2; }
scripts/install-deps.sh
scripts/build.sh build/bench Release -DGUNWALE_BUILD_TESTS=OFF
game=build/bench/app/gunwale

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
RANDOM=$seed

value() { sqlite3 "$data/prefs.sqlite" "select value from prefs where key = '$1'" 2>/dev/null || echo 0; }

coins=0 kills_saved=0 level=0 failures=0 killed_mid_run=0
for ((i = 1; i <= kills; ++i)); do
    "$game" --headless --autoplay 1000 --seed $((seed + i)) --data-dir "$data" \
        >/dev/null 2>"$data/stderr" &
    pid=$!
    sleep "$((RANDOM % 2)).$(printf '%03d' $((RANDOM % 1000)))"
    if kill -KILL "$pid" 2>/dev/null; then killed_mid_run=$((killed_mid_run + 1)); fi
    wait "$pid" 2>/dev/null || true
    if [[ ! -f $data/prefs.sqlite ]]; then continue; fi
    check=$(sqlite3 "$data/prefs.sqlite" "pragma integrity_check" 2>&1 || true)
    if [[ $check != ok ]]; then
        echo "kill $i: the store fails its integrity check: $check"
        failures=$((failures + 1))
    fi
    if compgen -G "$data/prefs.sqlite.corrupt-*" >/dev/null; then
        echo "kill $i: the store was set aside as corrupt"
        failures=$((failures + 1))
        rm -f "$data"/prefs.sqlite.corrupt-*
    fi
    now_coins=$(value COINS)
    now_kills=$(value KILLS)
    now_level=$(value LEVEL_NUMBER)
    if ((now_coins < coins || now_kills < kills_saved || (now_level != level && now_coins == coins))); then
        echo "kill $i: coins $coins -> $now_coins, kills $kills_saved -> $now_kills, level $level -> $now_level: a saved result went back"
        failures=$((failures + 1))
    fi
    coins=$now_coins
    kills_saved=$now_kills
    level=$now_level
done
echo "$kills runs, $killed_mid_run killed while playing; the store ends with $coins coins at level $level; $failures failures"
((failures == 0)) && echo "crash-soak.sh: all checks passed"
((failures == 0))
