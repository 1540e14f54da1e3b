#!/usr/bin/env bash
# File > Exit closes the question window: the farewell window comes up, always on top, and the process
# runs on until the farewell window's Exit ends it with status 0.
source "$(dirname "$0")/lib.sh"
e2e_begin

start_app
wait_window "$APP_PID" "$TITLE_MAIN"
main=$WIN
focus "$main"
menu "$APP_PID" alt+f x
wait_gone "$main"

wait_window "$APP_PID" "$TITLE_MAIN"
farewell=$WIN
[[ $farewell != "$main" ]] || fail "no farewell window"
check_eq "$(window_size "$farewell")" "741 315" "size of the farewell window (it has no menu bar)"
state=$(xprop -id "$farewell" _NET_WM_STATE)
[[ $state =~ [=,\ ]_NET_WM_STATE_ABOVE(,|$) ]] || fail "the farewell window is not kept above: $state"

# Closing the last main window does not end the process.
sleep 1
running "$APP_PID" || fail "the process ended with the question window"
is_mapped "$farewell" || fail "the farewell window went away by itself"

focus "$farewell"
keys alt+x
wait_exit "$APP_PID"
check_eq "$STATUS" 0 "exit status after Exit"
e2e_log "passed"
