#!/usr/bin/env bash
# Builds the program and starts it on the current display. Without a display it starts it under Xvfb,
# saves a screenshot once the first window shows, and keeps it running until it ends or is interrupted.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
build=${LUMENFOLD_BUILD_DIR:-$root/build}
program="$build/lumenfold"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$(mktemp -d /tmp/lumenfold-runtime-XXXXXX)
    chmod 700 "$XDG_RUNTIME_DIR"
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi

display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
echo "No display found: starting the program under Xvfb on :$display."
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
app=""
stop() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
}
trap stop EXIT
trap 'exit 130' INT TERM
export DISPLAY=":$display"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$program" &
app=$!
shot="$build/screenshot.png"
if timeout 30 xdotool search --sync --onlyvisible --name "ZK Lumenfold" >/dev/null 2>&1; then
    sleep 0.5
    import -window root "$shot" && echo "Screenshot of the first window: $shot"
fi
echo "The program runs on display $DISPLAY; press Ctrl+C to stop it."
status=0
wait "$app" || status=$?
app=""
exit "$status"
