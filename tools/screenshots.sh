#!/usr/bin/env bash
# Starts the program under Xvfb and writes PNG screenshots of its four windows and of two message
# boxes into docs/screenshots/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" >/dev/null
build=${LUMENFOLD_BUILD_DIR:-$root/build}
out="$root/docs/screenshots"
mkdir -p "$out"

work=$(mktemp -d /tmp/lumenfold-shots-XXXXXX)
chmod 700 "$work"
export XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config"
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=":$display"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Every window's caption: the product and the project's version.
title="ZK Lumenfold v$(sed -n 's/^project(lumenfold VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
# The newest visible window whose title matches exactly.
window() { timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | tail -n 1; }
focus() { xdotool windowfocus --sync "$1"; sleep 0.3; }
shot() {
    sleep 0.4
    import -window "$1" "$out/$2.png"
    echo "$out/$2.png"
}

"$build/lumenfold" &
pids+=($!)
main=$(window "$title")
focus "$main"
xdotool type --delay 20 "will i find my way"
shot "$main" question-window

xdotool key 5
box=$(window "ZK Lumenfold")
shot "$box" message-only-letters
focus "$box"
xdotool key Return
sleep 0.3

"$build/lumenfold" &
second=$!
box=$(window "ZK Lumenfold")
shot "$box" message-already-running
focus "$box"
xdotool key Return
wait "$second" || true

focus "$main"
xdotool key alt+l
sleep 0.5
reading=$(window "$title")
focus "$reading"
shot "$reading" reading-window

xdotool key alt+h a
sleep 0.5
about=$(window "$title")
shot "$about" about-window
focus "$about"
xdotool key Escape
sleep 0.3

focus "$reading"
xdotool key alt+e
sleep 0.5
farewell=$(window "$title")
shot "$farewell" farewell-window
