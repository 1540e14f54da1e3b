#!/usr/bin/env bash
# Every message box belongs to the window the user is in: it is owned by that window, lies above it
# (above the stay-on-top farewell window too), has the keyboard, and gives it back to the same window and
# box when OK closes it. The farewell window stays on top after a box.
source "$(dirname "$0")/lib.sh"
e2e_begin

# box_over OWNER WHAT: waits for the message box and checks it is owned by OWNER, above it and active;
# its id goes to BOX.
box_over() {
    wait_window "$APP_PID" "$TITLE_BOX"
    BOX=$WIN
    check_eq "$(transient_for "$BOX")" "$1" "owner of the box ($2)"
    wait_active "$BOX" "box $2"
    check_above "$BOX" "$1" "box $2 over its window"
}

# ok_back_to OWNER WHAT: OK closes the box and the owner has the keyboard again.
ok_back_to() {
    keys Return
    wait_gone "$BOX"
    wait_active "$1" "window after the box $2"
}

start_main --active
main=$MAIN

# An empty question: the box, then the keyboard back in the question box, where a digit is refused.
keys alt+l
box_over "$main" "empty question"
ok_back_to "$main" "empty question"
type_text '1'
box_over "$main" "refused key"
ok_back_to "$main" "refused key"

# A reading, then Exit: the farewell window, kept on top, with the keyboard.
make_reading "$main"
reading=$WIN
wait_active "$reading" "reading window"
keys alt+e
wait_gone "$reading"
wait_window "$APP_PID" "$TITLE_MAIN"
farewell=$WIN
wait_active "$farewell" "farewell window"

# Tab from Exit to the first e-mail box (Check1, Picture1, txtName, cmdSubmit, txtEmail); a space there
# is refused with a box over the stay-on-top window, and the keyboard returns to the same e-mail box:
# the second space brings the box again.
keys Tab Tab Tab Tab Tab space
box_over "$farewell" "space in an e-mail address"
[[ $(xprop -id "$BOX" _NET_WM_STATE) == *_NET_WM_STATE_ABOVE* ]] || fail "the box over the farewell window is not kept on top"
ok_back_to "$farewell" "space in an e-mail address"
keys space
box_over "$farewell" "second space"
ok_back_to "$farewell" "second space"
state=$(xprop -id "$farewell" _NET_WM_STATE)
[[ $state == *_NET_WM_STATE_ABOVE* ]] || fail "the farewell window lost its place on top after a box: $state"

# The referral form's own checks answer over the farewell window too.
keys alt+n
box_over "$farewell" "referral check"
ok_back_to "$farewell" "referral check"
check_eq "$(url_count)" 0 "pages opened"

keys alt+x
wait_exit "$APP_PID"
check_eq "$STATUS" 0 "exit status"
e2e_log "passed"
