#!/usr/bin/env bash
# A megabyte on one line pasted into the question box (Shift+Insert) leaves the window answering: the
# reading asked for right after the paste comes up, and the program still runs. Prints how long the paste
# and the reading took together.
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || { e2e_log "SKIP: missing xclip (see scripts/packages.txt)"; exit 77; }
e2e_begin

start_main
main=$MAIN
check_client "$main" 547 298

# The clipboard holds 1 MiB of letters without a line break, served by xclip until the end.
head -c $((1024 * 1024)) /dev/zero | tr '\0' 'Q' >"$WORK/megabyte.txt"
xclip -selection clipboard -quiet -i "$WORK/megabyte.txt" >>"$WORK/xclip.log" 2>&1 &
E2E_PIDS+=($!)
clip_ready() { [[ $(xclip -selection clipboard -o 2>/dev/null | head -c 16) == QQQQQQQQQQQQQQQQ ]]; }
wait_until clip_ready || fail "xclip does not serve the clipboard"

focus "$main"
started=$(date +%s%N)
# The reading is asked for while the paste may still be under way: the key must not be lost.
keys shift+Insert alt+l
wait_gone "$main"
wait_window "$APP_PID" "$TITLE_MAIN"
reading=$WIN
[[ $reading != "$main" ]] || fail "no reading window after the paste"
check_client "$reading" 777 397
e2e_log "paste of 1 MiB and the reading: $((($(date +%s%N) - started) / 1000000)) ms"

# Back to the question, still there, and a second reading from it.
focus "$reading"
keys Return
wait_gone "$reading"
wait_window "$APP_PID" "$TITLE_MAIN"
check_eq "$WIN" "$main" "window shown after Back"
running "$APP_PID" || fail "the program ended"
no_window "$APP_PID" "$TITLE_BOX"
e2e_log "passed"
