#!/usr/bin/env bash
# What the window manager offers on each window (_NET_WM_ALLOWED_ACTIONS) and which buttons the program
# asks for on its title bar (_MOTIF_WM_HINTS); About minimised goes with its opener; the close box
# (wmctrl -c, Alt+F4) does what the program's own Exit does: the reading window brings up the farewell
# window, About gives the keyboard back to its opener, the farewell window ends the program.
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

# buttons ID: the title-bar buttons beyond the close box the window asks for ("minimize", "maximize").
buttons() {
    local hints flags decorations out=
    hints=$(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null)
    [[ $hints == *=* ]] || fail "window $1 has no _MOTIF_WM_HINTS"
    IFS=', ' read -r flags _ decorations _ <<<"${hints#*= }"
    ((flags & 2)) || { echo "all"; return; }
    ((decorations & 0x20)) && out+="minimize "
    ((decorations & 0x40)) && out+="maximize "
    echo "${out% }"
}

# iconic ID: the window is minimised.
iconic() { [[ $(xprop -id "$1" _NET_WM_STATE 2>/dev/null) == *_NET_WM_STATE_HIDDEN* ]]; }

start_main --active
main=$MAIN
# openbox always keeps minimise in a normal window's menu; the title bar shows no button for it.
offers "$main" "the question window" YES CLOSE MOVE
offers "$main" "the question window" NO MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE
check_eq "$(buttons "$main")" "" "title-bar buttons of the question window"

menu "$APP_PID" alt+h a
wait_new_window "$APP_PID" "$TITLE_MAIN" "$main"
about=$WIN
offers "$about" "About" YES CLOSE
offers "$about" "About" NO MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE
check_eq "$(buttons "$about")" "" "title-bar buttons of About"
# Minimised, About takes its opener along (never a blocked window left alone on the screen), and both
# come back together.
xdo windowminimize "$about" || fail "cannot minimise About"
both_iconic() { iconic "$about" && iconic "$main"; }
wait_until both_iconic || fail "About minimised alone (opener: $(xprop -id "$main" _NET_WM_STATE))"
wmctrl -i -a "$about" || fail "cannot restore About"
neither_iconic() { ! iconic "$about" && ! iconic "$main" && is_mapped "$main" && is_mapped "$about"; }
wait_until neither_iconic || fail "About and its opener did not come back together"
wait_active "$about" "About restored"
wm_close "$about"
wait_gone "$about"
wait_active "$main" "question window after About's close box"

type_text '1'
wait_window "$APP_PID" "$TITLE_BOX"
box=$WIN
offers "$box" "a message box" YES CLOSE
offers "$box" "a message box" NO MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE
check_eq "$(buttons "$box")" "" "title-bar buttons of a message box"
keys Return
wait_gone "$box"

make_reading "$main"
reading=$WIN
wait_active "$reading" "reading window"
offers "$reading" "the reading window" YES CLOSE MOVE MINIMIZE
offers "$reading" "the reading window" NO MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE
check_eq "$(buttons "$reading")" minimize "title-bar buttons of the reading window"

wm_close "$reading"
wait_gone "$reading"
wait_window "$APP_PID" "$TITLE_MAIN"
farewell=$WIN
wait_active "$farewell" "farewell window after the reading window's close box"
offers "$farewell" "the farewell window" YES CLOSE MOVE
offers "$farewell" "the farewell window" NO MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE
check_eq "$(buttons "$farewell")" "" "title-bar buttons of the farewell window"
wait_ping "$farewell" "the farewell window"
running "$APP_PID" || fail "the process ended with the reading window"
wm_close "$farewell"
wait_exit "$APP_PID"
check_eq "$STATUS" 0 "exit status after the farewell window's close box"

# Alt+F4, the window manager's own key: the question window gives way to the farewell window, which
# ends the program.
start_main --active
main=$MAIN
keys alt+F4
wait_gone "$main"
wait_window "$APP_PID" "$TITLE_MAIN"
farewell=$WIN
wait_active "$farewell" "farewell window after Alt+F4"
keys alt+F4
wait_exit "$APP_PID"
check_eq "$STATUS" 0 "exit status after Alt+F4 on the farewell window"
e2e_log "passed"
