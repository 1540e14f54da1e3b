#!/usr/bin/env bash
# A paste from a program that holds the selection but answers late or never leaves the window live: by
# every route (Shift+Insert, a middle click, Ctrl+V, the context menu's Paste) into the question box and
# a farewell box, while the holder (selection_owner.py) keeps it waiting, the program answers
# _NET_WM_PING within a second and a key typed meanwhile lands in the box; the text that comes after
# the program stopped waiting (about a second) is dropped. A holder that answers at once, whole or in
# pieces (INCR), still gets its text pasted. Prints, for each case, how long the program took to
# answer the ping after the paste began.
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || { e2e_log "SKIP: missing xclip (see scripts/packages.txt)"; exit 77; }
e2e_begin

OWNER=$E2E_DIR/selection_owner.py
LATE=4 # seconds the late holder takes over each answer
# What the holder offers; no letter of it is the one typed meanwhile.
OFFERED=pasted
TYPED=k

# The cases: box (the question box, a multi-line box; the farewell window's name box, a single-line
# one), route, then the holder's ways of answering. Each route meets each stalling holder once.
CASES=(
    "question shift+Insert silent late incr_stall prompt incr"
    "question middle silent late incr_stall prompt"
    "question menu silent late incr_stall prompt"
    "farewell ctrl+v silent late incr_stall prompt incr"
    "farewell middle silent prompt"
    "farewell menu silent prompt"
)

FAILED=()
case_fail() {
    e2e_log "FAIL: $*"
    FAILED+=("$*")
}

# The middle of a box in its window's inside: the question box (below the menu bar) or the farewell
# window's first box.
box_at() {
    local height
    if [[ $1 == question ]]; then
        height=$(window_size "$WIN_OF_BOX" | cut -d' ' -f2)
        echo "266 $((height - 298 + 157))"
    else
        echo "126 249"
    fi
}

click_box() {
    local at
    read -r -a at <<<"$(box_at "$BOX")"
    xdo mousemove --window "$WIN_OF_BOX" "${at[0]}" "${at[1]}" click "$@" || fail "xdotool click"
}

# box_text: the whole text of the box, which a triple click selects and so offers as the primary
# selection.
box_text() {
    click_box --repeat 3 --delay 60 1
    wait_ping "$WIN_OF_BOX" "after the triple click"
    timeout 5 xclip -selection primary -o 2>/dev/null
}

clear_box() {
    click_box --repeat 3 --delay 60 1
    keys BackSpace
    wait_ping "$WIN_OF_BOX" "after clearing the box"
}

# run_case ROUTE BEHAVIOUR: one paste by the route from a holder that answers so.
run_case() {
    local route=$1 behaviour=$2 selection=clipboard log started asked answered ms text
    [[ $route == middle ]] && selection=primary
    clear_box
    log=$WORK/owner-$BOX-$route-$behaviour.log
    : >"$log"
    LATE=$LATE /usr/bin/python3 "$OWNER" "$selection" "$behaviour" "$OFFERED" >"$log" 2>&1 &
    local owner=$!
    E2E_PIDS+=("$owner")
    wait_until grep -q '^ready' "$log" || fail "the holder did not take the $selection selection"
    focus "$WIN_OF_BOX"
    started=$(date +%s%N)
    case $route in
    middle) click_box 2 ;;
    menu)
        click_box 3
        # The menu comes up without asking the holder anything that could keep it waiting.
        answers_ping "$WIN_OF_BOX" || case_fail "$BOX $route $behaviour: the context menu froze the window"
        keys p # &Paste
        ;;
    *) keys "$route" ;;
    esac
    asked=$(date +%s%N)
    wait_until grep -q '^request' "$log" || { case_fail "$BOX $route $behaviour: the holder was never asked"; kill "$owner"; return; }
    if ! answers_ping "$WIN_OF_BOX"; then
        case_fail "$BOX $route $behaviour: no answer to _NET_WM_PING within a second while the holder waits"
        wait_ping "$WIN_OF_BOX" "after the paste"
    fi
    answered=$(date +%s%N)
    type_text "$TYPED"
    case $behaviour in
    late) # until the late answer has come and gone
        sleep "$(awk -v late="$LATE" -v gone=$((($(date +%s%N) - asked) / 1000000)) \
            'BEGIN { left = late + 0.5 - gone / 1000; print (left > 0 ? left : 0) }')" ;;
    silent | incr_stall) sleep 1.5 ;;
    esac
    wait_ping "$WIN_OF_BOX" "after the typed key"
    text=$(box_text)
    ms=$(((answered - started) / 1000000))
    e2e_log "$(printf '%-9s %-12s %-11s ping answered %5d ms after the paste began, box: %s' "$BOX" "$route" "$behaviour" "$ms" "${text:0:40}")"
    [[ ${text,,} == *"$TYPED"* ]] || case_fail "$BOX $route $behaviour: the key typed meanwhile is not in the box ('$text')"
    case $behaviour in
    prompt | incr) [[ $text == *"$OFFERED"* ]] || case_fail "$BOX $route $behaviour: nothing pasted ('$text')" ;;
    *) [[ $text != *"$OFFERED"* ]] || case_fail "$BOX $route $behaviour: the late text went in ('$text')" ;;
    esac
    kill "$owner" 2>/dev/null
    running "$APP_PID" || fail "the program ended"
}

start_main
for row in "${CASES[@]}"; do
    read -r -a fields <<<"$row"
    BOX=${fields[0]}
    if [[ $BOX == farewell && ${WIN_OF_BOX:-} == "$MAIN" ]]; then
        focus "$MAIN"
        menu "$APP_PID" alt+f x
        wait_gone "$MAIN"
        wait_window "$APP_PID" "$TITLE_MAIN"
    fi
    WIN_OF_BOX=$WIN
    for behaviour in "${fields[@]:2}"; do
        run_case "${fields[1]}" "$behaviour"
    done
done
((${#FAILED[@]} == 0)) || fail "${#FAILED[@]} cases failed: ${FAILED[*]}"
e2e_log "passed"
