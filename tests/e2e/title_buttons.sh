#!/usr/bin/env bash
# What the window manager offers on each window's title bar (_NET_WM_ALLOWED_ACTIONS), and its close
# box (wmctrl -c, Alt+F4) doing what the program's own Exit does: the reading window brings up the
# farewell window, About gives the keyboard back to its opener, the farewell window ends the program.
source "$(dirname "$0")/lib.sh"
requires_wm
e2e_begin

# offers ID WHAT YES|NO ACTION...: the window's allowed actions include (or exclude) each ACTION.
offers() {
    local id=$1 what=$2 want=$3 action actions
    shift 3
    actions=" $(allowed_actions "$id") "
    for action in "$@"; do
        if [[ $want == YES ]]; then
            [[ $actions == *" $action "* ]] || fail "$what does not offer $action:$actions"
        else
            [[ $actions != *" $action "* ]] || fail "$what offers $action:$actions"
        fi
    done
}

start_app
wait_window "$APP_PID" "$TITLE_MAIN"
main=$WIN
wait_active "$main" "question window"
offers "$main" "the question window" YES CLOSE MOVE
offers "$main" "the question window" NO MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE

menu "$APP_PID" alt+h a
wait_new_window "$APP_PID" "$TITLE_MAIN" "$main"
about=$WIN
offers "$about" "About" YES CLOSE
offers "$about" "About" NO MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE
wm_close "$about"
wait_gone "$about"
wait_active "$main" "question window after About's close box"

type_text '1'
wait_window "$APP_PID" "$TITLE_BOX"
box=$WIN
offers "$box" "a message box" YES CLOSE
offers "$box" "a message box" NO MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT
keys Return
wait_gone "$box"

type_text 'q'
keys alt+l
wait_gone "$main"
wait_window "$APP_PID" "$TITLE_MAIN"
reading=$WIN
wait_active "$reading" "reading window"
offers "$reading" "the reading window" YES CLOSE MOVE MINIMIZE
offers "$reading" "the reading window" NO MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE

wm_close "$reading"
wait_gone "$reading"
wait_window "$APP_PID" "$TITLE_MAIN"
farewell=$WIN
wait_active "$farewell" "farewell window after the reading window's close box"
offers "$farewell" "the farewell window" YES CLOSE MOVE
offers "$farewell" "the farewell window" NO MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE
sleep 0.5
running "$APP_PID" || fail "the process ended with the reading window"
wm_close "$farewell"
wait_exit "$APP_PID"
check_eq "$STATUS" 0 "exit status after the farewell window's close box"

# Alt+F4, the window manager's own key: the question window gives way to the farewell window, which
# ends the program.
start_app
wait_window "$APP_PID" "$TITLE_MAIN"
main=$WIN
wait_active "$main" "question window of the second run"
keys alt+F4
wait_gone "$main"
wait_window "$APP_PID" "$TITLE_MAIN"
farewell=$WIN
wait_active "$farewell" "farewell window after Alt+F4"
keys alt+F4
wait_exit "$APP_PID"
check_eq "$STATUS" 0 "exit status after Alt+F4 on the farewell window"
e2e_log "passed"
