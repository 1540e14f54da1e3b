#!/usr/bin/env bash
# Every window opens in the centre of the screen with its frame: under a window manager the title bar
# and borders count, as they do for any program centred on screen; on a bare server the frame is the
# window itself.
source "$(dirname "$0")/lib.sh"
e2e_begin

start_main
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
