#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the content loader's fuzzer with clang into build/fuzz and runs it
# for SECONDS (default 10) from a corpus of the shipped content and fuzz/seeds/. Inputs it finds
# interesting are kept in build/fuzz/corpus for the next run; a crash fails the script and
# leaves its input in build/fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
dir=build/fuzz
corpus=$dir/corpus
log=$dir/fuzz.log

CC=clang CXX=clang++ scripts/build.sh "$dir" Debug -DGUNWALE_FUZZ=ON
fuzzer=$dir/fuzz/gunwale_content_fuzz

# Every run starts by replaying the whole corpus, so one that only grows slows every run; past a
# few thousand files, keep only the inputs that still add coverage.
if [[ -d "$corpus" ]] && (($(find "$corpus" -type f | wc -l) > 3000)); then
    rm -rf "$corpus.merged" && mkdir -p "$corpus.merged"
    if "$fuzzer" -merge=1 "$corpus.merged" "$corpus" >"$dir/merge.log" 2>&1; then
        rm -rf "$corpus" && mv "$corpus.merged" "$corpus"
    else
        rm -rf "$corpus.merged"
    fi
fi

# The shipped content, one file per seed with the leading byte ContentFuzz.cpp reads, and
# the whole folder as one seed so its files can refer to each other.
mkdir -p "$corpus"
all=$corpus/content-all
: >"$all"
while IFS= read -r -d '' file; do
    relative=${file#content/}
    case "$relative" in
        scene.json) header='0' ;;
        templates/*) header="1${relative#templates/}" && header="${header%.json}"$'\n' ;;
        assets/*) header="2${relative#assets/}" && header="${header%.json}"$'\n' ;;
        *) header="3$relative"$'\n' ;;
    esac
    seed=$corpus/content-${relative//\//_}
    { printf '%s' "$header"; cat "$file"; } >"$seed"
    [[ -s "$all" ]] && printf '\0' >>"$all"
    cat "$seed" >>"$all"
done < <(find content -name '*.json' -type f -print0 2>/dev/null | sort -z)
[[ -s "$all" ]] || rm -f "$all"
cp fuzz/seeds/* "$corpus/"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -dict=fuzz/content.dict -artifact_prefix="$dir/" "$corpus" >"$log" 2>&1 || status=$?
if [[ $status -ne 0 ]]; then
    tail -n 60 "$log" >&2
    echo "fuzz.sh: the content fuzzer failed (status $status); full log in $log" >&2
    exit "$status"
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
echo "fuzz.sh: $runs inputs in ${seconds}s, no crash; corpus $(ls "$corpus" | wc -l) files"
