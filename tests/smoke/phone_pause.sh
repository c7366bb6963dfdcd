#!/usr/bin/env bash
# phone_pause.sh GUNWALE WORKDIR: a --phone window (every window, in fact) stops the game while
# it is out of focus and plays on once the focus is back, on an X server of its own (other tests' windows would
# take part in the focus). The run is ended by SIGTERM, as a closed window ends it.
set -euo pipefail
game=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z "${PHONE_PAUSE_OWN_DISPLAY:-}" ]]; then
    PHONE_PAUSE_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1440x24" "$0" "$@"
fi
rm -rf "$work"
mkdir -p "$work"
fail() { echo "phone_pause: $*"; cat "$work/game.log"; exit 1; }
export SDL_AUDIODRIVER=dummy

"$game" --phone --frames 1000000 --data-dir "$work/data" 2>"$work/game.log" &
pid=$!
python3 "$here/x_focus.py" 1 1 || { kill "$pid"; fail "could not move the focus"; }
kill -TERM "$pid"
wait "$pid" || fail "the game ended with status $?"
grep -q "paused: the window is away" "$work/game.log" || fail "the game did not pause"
# Other lines may come between (the social SDK says when it hides and shows the game).
sed -n '/paused: the window is away/,$p' "$work/game.log" | grep -q "playing on" ||
    fail "the game did not play on"
echo "phone_pause: paused while the window was away, played on once it was back"
