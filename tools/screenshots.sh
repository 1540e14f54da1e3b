#!/usr/bin/env bash
# Starts the program under Xvfb and writes PNG screenshots of its four windows and of two message
# boxes into docs/screenshots/. The program's clock stands still (tools/lib/shots.sh), so each run makes
# the same pictures.
set -euo pipefail
source "$(dirname "$0")/lib/shots.sh"
out="$root/docs/screenshots"
mkdir -p "$out"
shots_begin shots

frozen "$build/lumenfold" &
pids+=($!)
main=$(window "$title")
focus "$main"
xdotool type --delay 20 "will i find my way"
unfocus "$main"
shot "$main" "$out/question-window.png"
focus "$main"

xdotool key 5
box=$(window "ZK Lumenfold")
shot "$box" "$out/message-only-letters.png"
focus "$box"
xdotool key Return
gone "$box"

frozen "$build/lumenfold" &
second=$!
box=$(window "ZK Lumenfold")
shot "$box" "$out/message-already-running.png"
focus "$box"
xdotool key Return
wait "$second" || true

focus "$main"
xdotool key alt+l
gone "$main"
reading=$(window "$title")
focus "$reading"
shot "$reading" "$out/reading-window.png"

xdotool key alt+h a
about=$(window "$title" "$reading")
shot "$about" "$out/about-window.png"
focus "$about"
xdotool key Escape
gone "$about"

focus "$reading"
xdotool key alt+e
gone "$reading"
farewell=$(window "$title")
shot "$farewell" "$out/farewell-window.png"
