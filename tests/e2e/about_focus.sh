#!/usr/bin/env bash
# About is a dialog owned by the window that opens it, and every way of closing it (Esc, Enter, Alt+O,
# Enter with the focus on the icon, the window manager's close box) gives the keyboard back to that
# window: a digit typed next reaches the question box and is refused there.
source "$(dirname "$0")/lib.sh"
e2e_begin

# open_about OPENER: Help > About Software; checks owner, type and focus; the id goes to ABOUT.
open_about() {
    menu "$APP_PID" alt+h a
    wait_new_window "$APP_PID" "$TITLE_MAIN" "$1"
    ABOUT=$WIN
    check_eq "$(transient_for "$ABOUT")" "$1" "owner of About"
    [[ $(window_type "$ABOUT") == _NET_WM_WINDOW_TYPE_DIALOG* ]] ||
        fail "About is not a dialog: $(window_type "$ABOUT")"
    wait_active "$ABOUT" "About when open"
    check_above "$ABOUT" "$1" "About over its opener"
}

# digit_refused_in OPENER: the question window has the keyboard in its question box.
digit_refused_in() {
    type_text '1'
    wait_window "$APP_PID" "$TITLE_BOX"
    local box=$WIN
    wait_active "$box" "refusal box"
    keys Return
    wait_gone "$box"
    wait_active "$1" "question window after the refusal box"
}

start_main --active
main=$MAIN

closers=(Escape Return alt+o "Tab Return")
with_wm && closers+=(wm_close)
for closer in "${closers[@]}"; do
    open_about "$main"
    if [[ $closer == wm_close ]]; then
        wm_close "$ABOUT"
    else
        # shellcheck disable=SC2086 # several keys
        keys $closer
    fi
    wait_gone "$ABOUT"
    wait_active "$main" "question window after closing About with $closer"
    digit_refused_in "$main"
done

# From the reading window: after About, Enter presses Back there (the focus is on Back again).
make_reading "$main"
reading=$WIN
wait_active "$reading" "reading window"
open_about "$reading"
keys Escape
wait_gone "$ABOUT"
wait_active "$reading" "reading window after About"
keys Return
wait_gone "$reading"
wait_window "$APP_PID" "$TITLE_MAIN"
check_eq "$WIN" "$main" "window after Back"
wait_active "$main" "question window after Back"
check_eq "$(url_count)" 0 "pages opened"
e2e_log "passed"
