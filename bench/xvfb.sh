# Sourced by the windowed benchmark scripts: starts an X server of their own, so its start-up is
# not counted, and stops it when the script exits. After start_xvfb, $display names it.
xvfb_pid=
stop_xvfb() { [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null; xvfb_pid=; }

start_xvfb() {
    local number=$((90 + RANDOM % 400))
    display=:$number
    Xvfb "$display" -screen 0 1280x1440x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [[ -S /tmp/.X11-unix/X$number ]] && break
        sleep 0.1
    done
}
