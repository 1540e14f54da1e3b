#!/usr/bin/env bash
# Starts the program under Xvfb and writes PNG screenshots of its four windows and of two message
# boxes into docs/screenshots/. Every step waits for what it brings (a window shown or gone, the program
# done with the keys), never a fixed time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/xharness.sh"
"$root/scripts/build.sh" >/dev/null
build=${LUMENFOLD_BUILD_DIR:-$root/build}
out="$root/docs/screenshots"
mkdir -p "$out"

work=$(mktemp -d /tmp/lumenfold-shots-XXXXXX)
chmod 700 "$work"
export XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    xvfb_stop
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
xvfb_start "$work" || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
# No session bus, as on the machine these pictures were first made on.
session_bus_nowhere "$work"

# Every window's caption: the product and the project's version, as CMake gives it to the program.
title="ZK Lumenfold v$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
# until COMMAND...: runs the command until it succeeds (10 s at most).
until_true() {
    local i
    for ((i = 0; i < 100; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    echo "timed out: $*" >&2
    exit 1
}
# newest TITLE [OTHER...]: the newest visible window whose title matches exactly, other than OTHER;
# window waits for it.
newest() {
    local id known found=
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        for known in "${@:2}"; do [[ $id == "$known" ]] && continue 2; done
        found=$id
    done
    [[ -n $found ]] && echo "$found"
}
window() {
    until_true newest "$@" >/dev/null
    newest "$@"
}
shown() { [[ $(xwininfo -id "$1" 2>/dev/null) == *'Map State: IsViewable'* ]]; }
hidden() { ! shown "$1"; }
gone() { until_true hidden "$1"; }
# settled ID: the program has handled everything sent to it (a ping answered) and the window's picture
# has stopped changing.
answers() { /usr/bin/python3 "$root/scripts/lib/ping.py" "$1" 1; }
same_picture() {
    local now
    now=$(import -silent -window "$1" rgb:- 2>/dev/null | md5sum)
    [[ $now == "${picture:-}" ]] && return 0
    picture=$now
    return 1
}
settled() {
    until_true answers "$1"
    picture=
    until_true same_picture "$1"
}
focus() {
    xdotool windowfocus --sync "$1"
    settled "$1"
}
shot() {
    settled "$1"
    import -window "$1" "$out/$2.png"
    echo "$out/$2.png"
}
# unfocus ID: takes the keyboard from the window (to the root window), so that no blinking text cursor
# makes its picture depend on the moment it is taken.
unfocus() {
    xdotool windowfocus "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')"
    settled "$1"
}

"$build/lumenfold" &
pids+=($!)
main=$(window "$title")
focus "$main"
xdotool type --delay 20 "will i find my way"
unfocus "$main"
shot "$main" question-window
focus "$main"

xdotool key 5
box=$(window "ZK Lumenfold")
shot "$box" message-only-letters
focus "$box"
xdotool key Return
gone "$box"

"$build/lumenfold" &
second=$!
box=$(window "ZK Lumenfold")
shot "$box" message-already-running
focus "$box"
xdotool key Return
wait "$second" || true

focus "$main"
xdotool key alt+l
gone "$main"
reading=$(window "$title")
focus "$reading"
shot "$reading" reading-window

xdotool key alt+h a
about=$(window "$title" "$reading")
shot "$about" about-window
focus "$about"
xdotool key Escape
gone "$about"

focus "$reading"
xdotool key alt+e
gone "$reading"
farewell=$(window "$title")
shot "$farewell" farewell-window
