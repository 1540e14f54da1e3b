#!/usr/bin/env bash
# Hundreds of rounds of Alt+L (a reading), Enter (Back) and Space (typed into the question): Back shows
# the farewell window and hides it again at once, and that window must never get the keyboard. If it
# did, Alt+L would do nothing, and a Space would tick its hidden "visit the forum" box and open a page.
source "$(dirname "$0")/lib.sh"
e2e_begin
# Under a window manager the fault came about once in 30-150 rounds; a bare server is only a check
# that the loop itself works there.
if with_wm; then ROUNDS=${ROUNDS:-200}; else ROUNDS=${ROUNDS:-60}; fi

# A tighter wait than wait_until: this runs a thousand times. With WANT, waits for that window; without,
# for a shown window of the program other than NOT (between the question window going and the reading
# window coming, a bare server leaves the keyboard on the root window for a moment).
until_active() {
    local want=$1 not=$2 i id
    for ((i = 0; i < 500; i++)); do
        id=$(active_window)
        if [[ -n $want ]]; then
            [[ $id == "$want" ]] && return 0
        elif [[ $id != "$not" && $id =~ ^[0-9]+$ ]] &&
            [[ $(xdotool getwindowname "$id" 2>/dev/null) =~ $TITLE_MAIN ]] && is_mapped "$id"; then
            return 0
        fi
        sleep 0.02
    done
    return 1
}

start_main --active
main=$MAIN
type_text 'q'

for ((round = 1; round <= ROUNDS; round++)); do
    keys alt+l
    until_active "" "$main" ||
        fail "round $round: no reading window took the keyboard after Alt+L (active: $(active_window))"
    keys Return
    until_active "$main" "" || fail "round $round: the question window is not active after Back (active: $(active_window))"
    keys space
    (($(url_count) == 0)) || fail "round $round: a page was opened: $(cat "$URL_LOG")"
done

# The keyboard is still in the question box: a digit there is refused.
type_text '1'
wait_window "$APP_PID" "$TITLE_BOX"
box=$WIN
keys Return
wait_gone "$box"
wait_ping "$main" "the question window after the refusal box"
check_eq "$(url_count)" 0 "pages opened"
no_window "$APP_PID" "$TITLE_BOX"
e2e_log "passed ($ROUNDS rounds)"
