#!/usr/bin/env bash
# Every window opens in the centre of the screen with its frame: under a window manager the title bar
# and borders count, as they do for any program centred on screen; on a bare server the frame is the
# window itself. With E2E_SCALE the program runs at that scale factor; the frame, which the window
# manager gives in screen pixels, still counts whole, and the frame lies within 2 pixels of the centre.
source "$(dirname "$0")/lib.sh"
e2e_begin

if [[ -n ${E2E_SCALE:-} ]]; then
    CENTRED_SLACK=2
    start_main QT_SCALE_FACTOR="$E2E_SCALE"
else
    start_main
fi
main=$MAIN
check_centred "$main" "question window"

menu "$APP_PID" alt+h a
wait_new_window "$APP_PID" "$TITLE_MAIN" "$main"
about=$WIN
check_centred "$about" "About"
keys Escape
wait_gone "$about"

focus "$main"
make_reading "$main"
reading=$WIN
check_centred "$reading" "reading window"

focus "$reading"
keys alt+e
wait_gone "$reading"
wait_window "$APP_PID" "$TITLE_MAIN"
check_centred "$WIN" "farewell window"
e2e_log "passed"
