#!/usr/bin/env bash
# A second copy of the Windows program under Wine is refused with a message and ends with status 0; the
# first runs on.
source "$(dirname "$0")/lib.sh"
w_begin

start_app
first=$APP_PID
wait_window "$TITLE_MAIN"
main=$WIN

start_app
second=$APP_PID
wait_window "$TITLE_BOX"
answer_message "$WIN" Return "Application is already running"
wait_exit "$second"
check_eq "$STATUS" 0 "exit status of the second copy"
running "$first" || fail "the first copy ended"
is_mapped "$main" || fail "the first copy's window went away"
w_log "passed"
