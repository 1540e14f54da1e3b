#!/usr/bin/env bash
# Starts the program under Xvfb and walks each window with Tab alone, writing a PNG of the window at
# every focus stop into docs/focus/ (<window>-<stop>.png): what a keyboard user sees at each stop.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMENFOLD_BUILD_DIR:-$root/build}
[[ -x $build/lumenfold ]] || "$root/scripts/build.sh" >/dev/null
out="$root/docs/focus"
mkdir -p "$out"

work=$(mktemp -d /tmp/lumenfold-focus-XXXXXX)
chmod 700 "$work"
export XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" BROWSER=true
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

title="ZK Lumenfold v$(sed -n 's/^project(lumenfold VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
window() { timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | tail -n 1; }
focus() { xdotool windowfocus --sync "$1"; sleep 0.3; }
shot() {
    sleep 0.3
    import -window "$1" "$out/$2.png"
    echo "$out/$2.png"
}
# walk WINDOW NAME STOPS: a picture at the stop the window opens with, then one after each Tab.
walk() {
    local stop
    shot "$1" "$2-01"
    for ((stop = 2; stop <= $3; stop++)); do
        xdotool key Tab
        shot "$1" "$(printf '%s-%02d' "$2" "$stop")"
    done
    xdotool key Tab # round to the first stop again
}

"$build/lumenfold" &
pids+=($!)
main=$(window "$title")
focus "$main"
xdotool type --delay 20 "will i find my way"
walk "$main" question 4

xdotool key alt+l
sleep 0.5
reading=$(window "$title")
focus "$reading"
walk "$reading" reading 6

xdotool key alt+h a
sleep 0.5
about=$(window "$title")
focus "$about"
walk "$about" about 4
xdotool key Escape
sleep 0.3

focus "$reading"
xdotool key alt+e
sleep 0.5
farewell=$(window "$title")
focus "$farewell"
walk "$farewell" farewell 10
