#!/usr/bin/env bash
# fight_fps.sh [GAME] [SECONDS]: frames per second of the first level in a fight, windowed at
# 720x1280 under Xvfb on Mesa's software GL with --no-vsync. A scripted play taps PLAY, waits
# for the camera to settle behind the gun, then holds the finger down and sweeps the gun left
# and right for SECONDS (default 30) of game time, firing at whatever the aim holds. The game
# prints the frames it drew and how long they took; the menu's and the glide's frames are in
# that figure too, a few seconds of the whole.
#
#   bench/fight_fps.sh build/bench/app/gunwale 30
#   FIGHT_GLES=1 bench/fight_fps.sh ...   the same through OpenGL ES 3.0, as a phone draws
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/bench/app/gunwale}
seconds=${2:-30}
[[ -x "$game" ]] || { echo "fight_fps.sh: no game at $game (build build/bench first)" >&2; exit 2; }

work=$(mktemp -d)
source bench/xvfb.sh
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

# The replay: 60 frames a second of pointer state, in window pixels from the bottom left.
python3 - "$work/fight.replay" "$seconds" <<'EOF'
import math, sys
path, seconds = sys.argv[1], float(sys.argv[2])
lines = ["gunwale-replay 1", "seed 7"]
lines += ["up 360 640"] * 30
lines += ["down 360 260 press 360 260", "up 360 260 release 360 260"]
lines += ["up 360 580"] * 300  # the camera glides down behind the gun
lines.append("down 360 580 press 360 580")
for frame in range(int(seconds * 60)):
    x = 360 + 200 * math.sin(frame / 90.0)
    lines.append(f"down {x:.1f} 580 drag {x:.1f} 580")
lines.append("up 360 580 release 360 580")
open(path, "w").write("\n".join(lines) + "\n")
EOF

start_xvfb
DISPLAY="$display" SDL_AUDIODRIVER=dummy "$game" --no-vsync ${FIGHT_GLES:+--gles} --replay "$work/fight.replay" \
    --data-dir "$work" --event-log "$work/events.log" ${FIGHT_SCREENSHOT:+--screenshot "$FIGHT_SCREENSHOT"} 2>&1 | grep -E "frames in" || true
echo "gameplay events in the fight:" \
    "$(awk '{print $2}' "$work/events.log" 2>/dev/null | sort | uniq -c | tr -s ' \n' ' ')"
