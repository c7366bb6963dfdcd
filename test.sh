#!/usr/bin/env bash
# Installs what is missing, builds Debug with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every test, and checks the formatting. Any failure or sanitizer report fails it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build/test Debug -DGUNWALE_SANITIZE=ON
# The leak checker's tracking of dynamically loaded libraries' thread-local blocks can read
# garbage left by the GL driver's threads and crash at exit. Without it those blocks are not
# scanned, which could only add leak reports, never hide one.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
# Under Xvfb so the window and GL tests run too; no sound card is needed.
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x1440x24" \
    ctest --test-dir build/test --output-on-failure --no-tests=error -j"${GUNWALE_JOBS:-$(nproc)}"
# A few seconds of the content loader under libFuzzer, built with clang in build/fuzz.
scripts/fuzz.sh 10
scripts/check-format.sh
echo "test.sh: all checks passed"
