#!/usr/bin/env bash
# window_smoke.sh GUNWALE PNG_CHECK WORKDIR: the game in a real window under Xvfb with Mesa's
# software GL. It screenshots the menu, then replays a tap on Play and screenshots the level
# view; both must be real pictures and differ. The same replay run headless and windowed must
# write the same event log. All of it again through OpenGL ES 3.0 over EGL, as a phone draws:
# its pictures must match the desktop GL ones closely. And the menu once as a phone.
set -euo pipefail
game=$1
check=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
export SDL_AUDIODRIVER=dummy  # no sound card here
run() { xvfb-run -a -s "-screen 0 1280x1440x24" "$game" "$@" 2>>"$work/game.log"; }

for dialect in gl gles; do
    flag=()
    [[ $dialect == gles ]] && flag=(--gles)
    # Recorded, so the frames are of fixed length and both dialects draw the same moment.
    run "${flag[@]}" --frames 30 --screenshot "$work/menu-$dialect.png" \
        --record "$work/menu-$dialect.rec" --data-dir "$work/menu-data-$dialect"
    run "${flag[@]}" --replay "$here/tap-start.replay" --screenshot "$work/level-$dialect.png" \
        --event-log "$work/windowed-$dialect.log" --data-dir "$work/level-data-$dialect"
    "$check" "$work/menu-$dialect.png" "$work/level-$dialect.png"
done
grep -q "drawing through OpenGL ES 3" "$work/game.log" || { echo "no run drew through GLES 3"; exit 1; }
for view in menu level; do
    "$check" --alike "$work/$view-gl.png" "$work/$view-gles.png" 0.5
done
# As a phone with a notch and a home bar: the menu keeps out of both, so it is laid out anew.
run --phone --safe-area 200,100 --frames 30 --screenshot "$work/menu-phone.png" \
    --record "$work/menu-phone.rec" --data-dir "$work/menu-data-phone"
"$check" "$work/menu-gl.png" "$work/menu-phone.png"

"$game" --headless --replay "$here/tap-start.replay" --event-log "$work/headless.log" \
    --data-dir "$work/headless-data" 2>>"$work/game.log"
grep -q "level_start" "$work/headless.log" || { echo "the replay did not start the level"; exit 1; }
diff "$work/headless.log" "$work/windowed-gl.log"
diff "$work/headless.log" "$work/windowed-gles.log"
echo "window smoke: menu and level differ; GL and GLES agree; headless and windowed replays agree"
