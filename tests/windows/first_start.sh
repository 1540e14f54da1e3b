#!/usr/bin/env bash
# The first start of the Windows program under Wine: today's date lands in the per-user registry, scrambled
# as the program scrambles it, as text (REG_SZ) under the key Windows keeps for such settings.
source "$(dirname "$0")/lib.sh"
w_begin

start_app
wait_window "$TITLE_MAIN"

query=$(reg query "$SETTINGS_KEY\\Settings") || fail "no settings key after the first start: $query"
[[ $query == *REG_SZ* ]] || fail "the stored value is not text (REG_SZ): $query"
check_eq "$(stored_setting)" "\"$(scramble Duration)\"=\"$(scramble "$(date +%F)")\"" "stored value"

kill_app "$APP_PID"
w_log "passed"
