#!/usr/bin/env bash
# On a 640x480 screen the question window (it fits) is centred as on any screen. The reading and farewell
# windows are larger than the screen: each shows its content through a scrolled view and lies on the
# screen whole, frame included. The reading window's File menu opens under the mouse and Back leads to
# the question window; its Exit, reached with Tab, leads to the farewell window.
source "$(dirname "$0")/lib.sh"
SCREEN=640x480x24
e2e_begin

# on_screen ID WHAT: the window, with its frame, lies wholly on the screen.
on_screen() {
    local x y w h left right top bottom
    read -r x y < <(frame_origin "$1")
    read -r w h < <(window_size "$1")
    read -r left right top bottom < <(frame_extents "$1")
    ((x >= 0 && y >= 0 && x + left + w + right <= 640 && y + top + h + bottom <= 480)) ||
        fail "$2 ($((left + w + right))x$((top + h + bottom)) with its frame, at $x,$y) is not wholly on the screen"
}

start_main
main=$MAIN
check_centred "$main" "question window"
make_reading "$main"
reading=$WIN
on_screen "$reading" "the reading window"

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

# Back has the keyboard as the reading window opens; Tab takes it to Exit.
focus "$main"
make_reading "$main"
reading=$WIN
on_screen "$reading" "the second reading window"
focus "$reading"
keys Tab space
wait_gone "$reading"
wait_window "$APP_PID" "$TITLE_MAIN"
on_screen "$WIN" "the farewell window"
e2e_log "passed"
