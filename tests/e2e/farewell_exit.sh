#!/usr/bin/env bash
# File > Exit closes the question window: the farewell window comes up, always on top, and the process
# runs on until the farewell window's Exit ends it with status 0.
source "$(dirname "$0")/lib.sh"
e2e_begin

start_main
main=$MAIN
menu "$APP_PID" alt+f x
wait_gone "$main"

wait_window "$APP_PID" "$TITLE_MAIN"
farewell=$WIN
[[ $farewell != "$main" ]] || fail "no farewell window"
check_eq "$(window_size "$farewell")" "741 315" "size of the farewell window (it has no menu bar)"
state=$(xprop -id "$farewell" _NET_WM_STATE)
[[ $state =~ [=,\ ]_NET_WM_STATE_ABOVE(,|$) ]] || fail "the farewell window is not kept above: $state"

# Closing the last main window does not end the process: once the program has handled all that came
# before (a ping answered; a quit would have come with the closing), it still runs.
wait_ping "$farewell" "the farewell window"
running "$APP_PID" || fail "the process ended with the question window"
is_mapped "$farewell" || fail "the farewell window went away by itself"

focus "$farewell"
keys alt+x
wait_exit "$APP_PID"
check_eq "$STATUS" 0 "exit status after Exit"
e2e_log "passed"
