#!/usr/bin/env bash
# window_smoke.sh GUNWALE PNG_CHECK WORKDIR: the game in a real window under Xvfb with Mesa's
# software GL. It screenshots the menu, then replays a tap on Play and screenshots the level
# view; both must be real pictures and differ. The same replay run headless and windowed must
# write the same event log.
set -euo pipefail
game=$1
check=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
export SDL_AUDIODRIVER=dummy  # no sound card here
run() { xvfb-run -a -s "-screen 0 1280x1440x24" "$game" "$@" 2>>"$work/game.log"; }

run --frames 30 --screenshot "$work/menu.png" --data-dir "$work/menu-data"
run --replay "$here/tap-start.replay" --screenshot "$work/level.png" \
    --event-log "$work/windowed.log" --data-dir "$work/level-data"
"$check" "$work/menu.png" "$work/level.png"

"$game" --headless --replay "$here/tap-start.replay" --event-log "$work/headless.log" \
    --data-dir "$work/headless-data" 2>>"$work/game.log"
grep -q "level_start" "$work/headless.log" || { echo "the replay did not start the level"; exit 1; }
diff "$work/headless.log" "$work/windowed.log"
echo "window smoke: menu and level differ; headless and windowed replays agree"
