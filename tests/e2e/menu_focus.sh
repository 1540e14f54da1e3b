#!/usr/bin/env bash
# A menu open when another window takes the keyboard closes; when the user comes back to the question
# window, the keyboard is in the question box again, where it was before the menu opened: a digit typed
# then is refused with its message, and letters make a question.
source "$(dirname "$0")/lib.sh"
e2e_begin

start_main
main=$MAIN

# Another program's window.
xmessage -name lumenfold-other -geometry +0+0 'another window' >>"$WORK/other.log" 2>&1 &
E2E_PIDS+=($!)
other_window() { other=$(xdotool search --onlyvisible --classname '^lumenfold-other$' 2>/dev/null | head -1); [[ -n $other ]]; }
wait_until other_window || fail "the other window did not show"

# popups: the program's drop-down menus on the screen (they bypass the window manager).
popups() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$APP_PID" --class '^lumenfold$' 2>/dev/null); do
        [[ $(xwininfo -id "$id" 2>/dev/null) == *'Override Redirect State: yes'* ]] && echo "$id"
    done
}
menu_open() { [[ -n $(popups) ]]; }
menu_closed() { [[ -z $(popups) ]]; }

# away_from_menu MENUKEY: opens a menu of the question window, gives the keyboard to the other window
# while it is open, and comes back.
away_from_menu() {
    focus "$main"
    keys "$1"
    wait_until menu_open || fail "no drop-down menu after $1"
    focus "$other"
    wait_until menu_closed || fail "the menu stayed open with the keyboard in another window"
    focus "$main"
}

away_from_menu alt+h
type_text '1'
wait_window "$APP_PID" "$TITLE_BOX"
box=$WIN
wait_active "$box" "refusal box"
keys Return
wait_gone "$box"
wait_active "$main" "question window after the refusal box"

away_from_menu alt+f
make_reading "$main"
e2e_log "passed"
