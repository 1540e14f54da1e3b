#!/usr/bin/env bash
# The question window: its size, typed letters shown as capitals, a refused character, then the reading
# window in its place and Enter leading back to the same question.
source "$(dirname "$0")/lib.sh"
e2e_begin

start_main
main=$MAIN
check_client "$main" 547 298
# The question box, in window coordinates (it sits at 120,136 in the client area).
box="292x43+120+$((MENUBAR + 136))"

# The box has the focus at the start. Every picture is taken with the focus moved on to the button
# (Tab), so no blinking text cursor is in it.
keys Tab
stable_hash "$main" empty "$box"
empty=$HASH

keys shift+Tab
type_text 'hello world'
keys Tab
stable_hash "$main" small "$box" "$empty"
small=$HASH

# The same words typed as capitals must look exactly the same.
keys shift+Tab BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace \
    BackSpace BackSpace
type_text 'HELLO WORLD'
keys Tab
expect_hash "$main" capitals "$box" "$small" "small letters do not show as the same capitals"

# A digit is refused with a message box and leaves the question as it was.
keys shift+Tab
type_text '7'
wait_window "$APP_PID" "$TITLE_BOX"
message=$WIN
focus "$message"
keys Return
wait_gone "$message"
focus "$main"
keys Tab
expect_hash "$main" refused "$box" "$small" "the refused digit changed the question box"

# Alt+L: the reading window replaces the question window.
keys alt+l
wait_gone "$main"
wait_window "$APP_PID" "$TITLE_MAIN"
reading=$WIN
[[ $reading != "$main" ]] || fail "no reading window"
check_client "$reading" 777 397

# Enter presses Back: the same question window returns with the question unchanged.
focus "$reading"
keys Return
wait_gone "$reading"
wait_window "$APP_PID" "$TITLE_MAIN"
check_eq "$WIN" "$main" "window shown after Back"
expect_hash "$main" back "$box" "$small" "the question changed on the way back from the reading"
running "$APP_PID" || fail "the program ended"
e2e_log "passed"
