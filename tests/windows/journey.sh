#!/usr/bin/env bash
# A user's way through the Windows program under Wine: the question window, a refused key, a reading,
# Back, About, Exit, the farewell window (kept on top), a refer-a-friend form sent unfilled, and Exit,
# which ends the process with status 0.
source "$(dirname "$0")/lib.sh"
w_begin

start_app
wait_window "$TITLE_MAIN"
main=$WIN
focus "$main"

# The question box has the keyboard; a digit is refused with a message.
type_text '7'
wait_window "$TITLE_BOX"
answer_message "$WIN" Return "Please Enter only Letters"

focus "$main"
type_text 'will it rain'
keys alt+l
wait_gone "$main"
wait_window "$TITLE_MAIN"
reading=$WIN
[[ $reading != "$main" ]] || fail "no reading window"

focus "$reading"
keys alt+b
wait_gone "$reading"
wait_window "$TITLE_MAIN"
check_eq "$WIN" "$main" "window shown after Back"

# Help > About Software: About over the question window; OK closes it.
focus "$main"
keys alt+h
sleep 1.5
keys a
wait_window "$TITLE_MAIN" "$main"
about=$WIN
focus "$about"
keys alt+o
wait_gone "$about"
is_mapped "$main" || fail "the question window went away with About"

# File > Exit: the farewell window.
focus "$main"
keys alt+f
sleep 1.5
keys x
wait_gone "$main"
wait_window "$TITLE_MAIN"
farewell=$WIN
[[ $farewell != "$main" ]] || fail "no farewell window"
running "$APP_PID" || fail "the process ended with the question window"
# Kept above all other windows: Wine tells the X server of a topmost window so.
state=$(xprop -id "$farewell" _NET_WM_STATE)
[[ $state == *_NET_WM_STATE_ABOVE* ]] || fail "the farewell window is not kept on top: $state"

# Refer A Friend Now with the form as it came: the e-mail addresses are refused first.
focus "$farewell"
keys alt+n
wait_window "$TITLE_BOX"
answer_message "$WIN" Return "Please Enter Proper Email Address"
is_mapped "$farewell" || fail "the farewell window went away after the message"

focus "$farewell"
keys alt+x
wait_exit "$APP_PID"
check_eq "$STATUS" 0 "exit status after Exit"
w_log "passed"
