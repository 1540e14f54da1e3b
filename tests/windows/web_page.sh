#!/usr/bin/env bash
# Help > Online Help hands the page to the system's open action, which reaches the browser (Wine's
# winebrowser starts the browser named in the registry: a stand-in that records the address).
source "$(dirname "$0")/lib.sh"
w_begin

start_app
wait_window "$TITLE_MAIN"
main=$WIN
focus "$main"
keys alt+h
sleep 1.5
keys o
has_url() { [[ -s $URL_LOG ]]; }
wait_until has_url || fail "no page reached the browser"
check_eq "$(cat "$URL_LOG")" https://www.zklumenfold.example/zk-free-lumenfold-help.html "page opened"
running "$APP_PID" || fail "the program ended"
is_mapped "$main" || fail "the question window went away"
w_log "passed"
