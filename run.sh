#!/usr/bin/env bash
# Installs what is missing, builds Release and starts the game with the arguments given.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build/release Release -DGUNWALE_BUILD_TESTS=OFF -DGUNWALE_BUILD_BENCH=OFF >&2
exec build/release/app/gunwale "$@"
