#!/usr/bin/env bash
# On a 640x480 screen the question window (it fits) is centred as on any screen, and the reading window
# (wider than the screen) has its top-left corner, title bar and menu bar on the screen: its File menu
# opens with the mouse and Back leads to the question window.
source "$(dirname "$0")/lib.sh"
SCREEN=640x480x24
e2e_begin

start_main
main=$MAIN
check_centred "$main" "question window"
make_reading "$main"
reading=$WIN
read -r w h < <(window_size "$reading")
((w > 640)) || fail "the reading window is not wider than the screen ($w)"
read -r x y < <(frame_origin "$reading")
((x >= 0 && y >= 0)) || fail "reading window's frame starts off the screen at $x,$y"
((x == 0)) || fail "the reading window (wider than the screen) is not at its left edge: $x"

# The menu bar is within reach of the mouse: File > Back.
read -r cx cy < <(window_position "$reading")
xdo mousemove --sync $((cx + 15)) $((cy + 8)) click 1 || fail "cannot click the File menu"
drop_down() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$APP_PID" --class '^lumenfold$' 2>/dev/null); do
        [[ $(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) == *POPUP_MENU* ]] && return 0
    done
    return 1
}
wait_until drop_down || fail "the File menu did not open under the mouse"
keys b
wait_gone "$reading"
wait_window "$APP_PID" "$TITLE_MAIN"
check_eq "$WIN" "$main" "window after File > Back"
e2e_log "passed"
