#!/usr/bin/env bash
# The update reminder across starts with the clock moved: the first start only stores the day, a start
# 14 days on asks nothing, one 15 days on asks (No: nothing opens) and stores that day, so the next start
# that day asks nothing; 15 days back asks too (Yes: the download page opens).
source "$(dirname "$0")/lib.sh"
e2e_begin

DOWNLOAD=https://www.zklumenfold.example/download-zk-free-lumenfold.html

# start_quiet DAY: a start on DAY shows the question window and no message box.
start_quiet() {
    fake_clock "$1 12:00:00"
    start_main "${FAKE_ENV[@]}"
    no_window "$APP_PID" "$TITLE_BOX"
}

# start_asked DAY: a start on DAY asks before any window shows; the box's id goes to WIN.
start_asked() {
    fake_clock "$1 12:00:00"
    start_app "${FAKE_ENV[@]}"
    wait_window "$APP_PID" "$TITLE_BOX"
    no_window "$APP_PID" "$TITLE_MAIN"
}

# answer KEY: answers the reminder, which has come up on top with the keyboard; the question window
# follows.
answer() {
    local message=$WIN
    wait_active "$message" "the update reminder"
    [[ $(xprop -id "$message" _NET_WM_STATE) == *_NET_WM_STATE_ABOVE* ]] || fail "the reminder is not kept on top"
    keys "$1"
    wait_gone "$message"
    wait_window "$APP_PID" "$TITLE_MAIN"
}

[[ ! -e $SETTINGS_FILE ]] || fail "settings exist before the first start"
start_quiet 2026-01-01
check_eq "$(settings_date)" 2026-01-01 "day stored by the first start"
kill_app "$APP_PID"

start_quiet 2026-01-15
check_eq "$(settings_date)" 2026-01-01 "day stored after a start 14 days on"
kill_app "$APP_PID"

start_asked 2026-01-16
answer alt+n
check_eq "$(settings_date)" 2026-01-16 "day stored after answering No"
check_eq "$(url_count)" 0 "pages opened after answering No"
kill_app "$APP_PID"

start_quiet 2026-01-16
kill_app "$APP_PID"

start_asked 2026-01-01
answer alt+y
check_eq "$(settings_date)" 2026-01-01 "day stored after answering Yes"
wait_urls 1
check_eq "$(cat "$URL_LOG")" "$DOWNLOAD" "page opened after answering Yes"
e2e_log "passed"
