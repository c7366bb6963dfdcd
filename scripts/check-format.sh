#!/usr/bin/env bash
# Fails when a C++ source is not formatted as .clang-format says; with --fix, formats them.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | sort -u)
[[ ${#files[@]} -eq 0 ]] && exit 0
if [[ "${1:-}" == "--fix" ]]; then
    clang-format -i "${files[@]}"
    exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/gunwale-format.$$; then
    head -n 40 /tmp/gunwale-format.$$ >&2
    rm -f /tmp/gunwale-format.$$
    echo "error: some sources are not formatted; run scripts/check-format.sh --fix" >&2
    exit 1
fi
rm -f /tmp/gunwale-format.$$
