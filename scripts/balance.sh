#!/usr/bin/env bash
# balance.sh [SEEDS]: the bot's balance table of the shipped level list, as Markdown. For each
# level, over SEEDS seeds (default 10): how often the bot wins, the median game seconds of
# its plays and the median coins a play earns, at full skill and at 0.5 (a casual player's
# aim and reaction), first with the default weapon and then with the weapons a player would
# own by then. Those come from one shopping player's progress: it plays the list from a
# fresh store, buying the next weapon when it can pay for it and otherwise upgrading, and
# each level of the table starts from the store that player had before that level.
#
#   scripts/balance.sh
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-10}
[[ $seeds =~ ^[1-9][0-9]*$ ]] || { echo "balance.sh: '$seeds' is not a number of seeds" >&2; exit 2; }
scripts/install-deps.sh >&2
scripts/build.sh build/bench Release -DGUNWALE_BUILD_TESTS=OFF >&2
game=build/bench/app/gunwale
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t names < <(grep -o '{"template": "Level[A-Za-z0-9]*"}' content/scene.json |
    sed 's/.*"Level\([A-Za-z0-9]*\)".*/\1/')
count=${#names[@]}

set_level() { sqlite3 "$1/prefs.sqlite" "insert or replace into prefs values ('LEVEL_NUMBER', 'int', $2)"; }
# The weapons a store owns, each at its highest open level: "Rifle 3, Twin 1".
weapons_of() {
    sqlite3 "$1/prefs.sqlite" "select key from prefs where key like 'Player%_isOpen' and value = 1" |
        sed 's/^Player\([A-Za-z]*\)\([0-9]*\)_isOpen$/\1 \2/' |
        awk '{ if ($2 > top[$1]) top[$1] = $2; if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
             END { for (i = 1; i <= n; ++i) printf "%s%s %d", (i > 1 ? ", " : ""), order[i], top[order[i]] }'
}

# The shopping player's store before each level: snapshot i is the store before level i.
progress=$work/progress
armed=()
mkdir -p "$progress"
"$game" --headless --frames 1 --data-dir "$progress" >/dev/null 2>&1
for ((i = 0; i < count; ++i)); do
    cp -r "$progress" "$work/before-$i"
    for ((try = 1; try <= 5; ++try)); do
        line=$("$game" --headless --autoplay 1 --autoplay-shop --seed "$try" --data-dir "$progress" 2>/dev/null)
        [[ $line == *" win "* ]] && break
    done
    # What it fought with: bought before the level, so saved by the end of it.
    armed[i]=$(weapons_of "$progress")
done

# The level's kind, wins/seeds, median seconds and median coins over the seeds, as cells.
measure() {
    local store=$1 skill=$2 shop=$3
    local results=() seed line
    for ((seed = 1; seed <= seeds; ++seed)); do
        rm -rf "$work/play"
        cp -r "$store" "$work/play"
        line=$("$game" --headless --autoplay 1 $shop --autoplay-skill "$skill" --seed "$seed" \
            --data-dir "$work/play" 2>/dev/null)
        results+=("$line")
    done
    printf '%s\n' "${results[@]}" | awk -v n="$seeds" '
        { wins += ($4 == "win"); s[NR] = $5; c[NR] = $9 }
        function median(a, k,   i, j, t) {
            for (i = 1; i <= k; ++i) for (j = i + 1; j <= k; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
            return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
        }
        END { printf "%s | %d/%d | %.0f s | %.0f", $3, wins, n, median(s, NR), median(c, NR) }'
}

for skill in 1 0.5; do
    echo
    echo "Bot skill $skill, $seeds seeds per level:"
    echo
    echo "| # | level | kind | default weapon: wins | median | coins | owned by then | wins | median | coins |"
    echo "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |"
    for ((i = 0; i < count; ++i)); do
        fresh=$work/fresh-$i
        rm -rf "$fresh"
        mkdir -p "$fresh"
        "$game" --headless --frames 1 --data-dir "$fresh" >/dev/null 2>&1
        set_level "$fresh" "$i"
        default=$(measure "$fresh" "$skill" "")
        owned=$(measure "$work/before-$i" "$skill" --autoplay-shop)
        echo "| $((i + 1)) | ${names[$i]} | $default | ${armed[$i]:-Rifle 1} | ${owned#* | } |"
    done
done
