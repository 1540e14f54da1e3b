#!/usr/bin/env bash
# A copy killed outright leaves its lock file behind; the next start takes it over and shows the question
# window, and from then on holds it: a further copy is refused.
source "$(dirname "$0")/lib.sh"
e2e_begin

start_main
killed=$APP_PID
kill_app "$killed"
[[ -e $LOCK_FILE ]] || fail "the killed copy left no lock file at $LOCK_FILE"

start_main
next=$APP_PID
no_window "$next" "$TITLE_BOX"

start_app
refused=$APP_PID
wait_window "$refused" "$TITLE_BOX"
focus "$WIN"
keys Return
wait_exit "$refused"
check_eq "$STATUS" 0 "exit status of the refused copy"
running "$next" || fail "the copy that took over the lock ended"
e2e_log "passed"
