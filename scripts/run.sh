#!/usr/bin/env bash
# Builds the program and starts it on the current display. Without a display it starts it under Xvfb,
# saves a screenshot once the first window shows, and keeps it running until it ends or is interrupted.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
build=${LUMENFOLD_BUILD_DIR:-$root/build}
program="$build/lumenfold"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        export XDG_RUNTIME_DIR=$(mktemp -d /tmp/lumenfold-runtime-XXXXXX)
        chmod 700 "$XDG_RUNTIME_DIR"
    fi
    exec "$program"
fi

source "$root/scripts/lib/xharness.sh"
work=$(mktemp -d /tmp/lumenfold-run-XXXXXX)
# Without a session's runtime folder, one of the run's own, removed with the rest of the run.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
fi
app=""
bus=""
stop() {
    if [ -n "$app" ]; then
        kill "$app" 2>/dev/null || true
        wait "$app" 2>/dev/null || true # before its X server goes
    fi
    [ -n "$bus" ] && session_bus_stop "$bus"
    xvfb_stop
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM
xvfb_start "$work" || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
echo "No display found: the program runs under Xvfb on $DISPLAY."
# A session bus of its own, as a desktop has, ended with the run.
if command -v dbus-daemon >/dev/null && session_bus_start "$work" bus services; then
    bus=$BUS_PID
    export DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS
else
    session_bus_nowhere "$work"
fi

"$program" &
app=$!
shot="$build/screenshot.png"
if window=$(timeout 30 xdotool search --sync --onlyvisible --name "ZK Lumenfold" 2>/dev/null | head -n 1) &&
    /usr/bin/python3 "$root/scripts/lib/ping.py" "$window" 10; then
    import -window root "$shot" && echo "Screenshot of the first window: $shot"
fi
echo "Press Ctrl+C to stop it."
status=0
wait "$app" || status=$?
app=""
exit "$status"
