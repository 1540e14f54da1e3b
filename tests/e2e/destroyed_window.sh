#!/usr/bin/env bash
# Another X client destroys the program's window (the question window, later the reading window): the
# program ends with status 0 and releases its lock, so the next start is not refused.
source "$(dirname "$0")/lib.sh"
e2e_begin
DESTROY=${LUMENFOLD_E2E_DESTROY:-}
if [[ -z $DESTROY || ! -x $DESTROY ]]; then
    e2e_log "SKIP: no window-destroying helper (libx11-dev, see scripts/packages.txt)"
    exit 77
fi

start_main
"$DESTROY" "$WIN" || fail "cannot destroy window $WIN"
wait_exit "$APP_PID"
check_eq "$STATUS" 0 "exit status after the question window was destroyed"

start_main
no_window "$APP_PID" "$TITLE_BOX"
main=$MAIN
make_reading "$main"
"$DESTROY" "$WIN" || fail "cannot destroy window $WIN"
wait_exit "$APP_PID"
check_eq "$STATUS" 0 "exit status after the reading window was destroyed"

start_main
no_window "$APP_PID" "$TITLE_BOX"
e2e_log "passed"
