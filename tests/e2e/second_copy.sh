#!/usr/bin/env bash
# A second copy started while one runs only says so in a message box, which comes up on top with the
# keyboard, and ends with status 0; the first copy's window stays where it was.
source "$(dirname "$0")/lib.sh"
e2e_begin

start_main
first=$APP_PID
main=$MAIN
before=$(window_position "$main")

start_app
second=$APP_PID
wait_window "$second" "$TITLE_BOX"
message=$WIN
no_window "$second" "$TITLE_MAIN"
wait_active "$message" "the second copy's message box"
check_above "$message" "$main" "the second copy's box over the first copy's window"
[[ $(xprop -id "$message" _NET_WM_STATE) == *_NET_WM_STATE_ABOVE* ]] || fail "the box is not kept on top"
keys Return
wait_exit "$second"
check_eq "$STATUS" 0 "exit status of the second copy"

running "$first" || fail "the first copy ended"
is_mapped "$main" || fail "the first copy's question window is gone"
check_eq "$(window_position "$main")" "$before" "position of the first copy's window"
e2e_log "passed"
