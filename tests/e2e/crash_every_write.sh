#!/usr/bin/env bash
# A crash at any moment of the start-up leaves nothing that holds up the next start: the program is run
# under strace, which kills it (SIGKILL) at the 1st, 2nd, ... call of each kind that changes its settings
# or runtime folder (creating, writing, syncing, linking, renaming, removing, locking a file there). After
# every such crash the next start must come up at once, and the settings file must hold a valid date or
# none: the date before the crash or the new one, never a damaged one.
# Two starts are crashed this way: the very first one (no settings yet; it records today), and one that
# finds a date 30 days old (the update reminder, answered No, then today is recorded).
source "$(dirname "$0")/lib.sh"
command -v strace >/dev/null || { e2e_log "SKIP: missing strace (see scripts/packages.txt)"; exit 77; }
e2e_begin

# A later start must show its first window within this many seconds (a leftover settings lock used to
# cost 30 s, a wrong lock verdict for ever). The time itself is printed, not judged.
NEXT_START_LIMIT=10
CALLS=(${E2E_CALLS:-openat write fdatasync fsync flock linkat rename renameat renameat2 unlink unlinkat})
OLD_DAY=$(date -d '30 days ago' +%F)
TODAY=$(date +%F)
slowest=0 crashes=0

# The settings file with a date, written as the program writes it (scrambled, Latin-1 codes in UTF-8).
write_date() {
    local key= value= c
    for c in D u r a t i o n; do key+=$(printf '%%%02X' $(($(printf '%d' "'$c") + 100))); done
    for ((i = 0; i < ${#1}; i++)); do
        c=$(($(printf '%d' "'${1:i:1}") + 100))
        value+=$(printf "\\$(printf '%03o' $((0xC0 | (c >> 6))))\\$(printf '%03o' $((0x80 | (c & 0x3F))))")
    done
    printf '[Settings]\n%s=%s\n' "$key" "$value" >"$SETTINGS_FILE"
}

# The first window of PID: the question window or the update reminder. Its id goes to WIN, its kind to KIND.
first_window() {
    local ids
    ids=$(find_window "$1" "$TITLE_BOX") && { WIN=$ids KIND=box; return 0; }
    ids=$(find_window "$1" "$TITLE_MAIN") && { WIN=$ids KIND=main; return 0; }
    return 1
}

# Answers the reminder (No) when it is up, then waits for the question window.
through_reminder() {
    if [[ $KIND == box ]]; then
        focus "$WIN"
        keys alt+n
        wait_gone "$WIN"
    fi
    wait_window "$1" "$TITLE_MAIN"
}

not_running() { ! running "$1"; }

# The stored date must be none, the one before (if any) or today.
check_date() {
    local stored
    stored=$(settings_date) || stored=
    [[ -z $stored || $stored == "$TODAY" || ($stored == "$1" && -n $1) ]] ||
        fail "after $2: the settings hold '$stored' (before: '${1:-none}', today: $TODAY)"
}

# crash_run CALL N BEFORE: one start killed at the N-th CALL in the two folders. Returns 1 when the start
# made fewer than N such calls (it was not killed), after ending it.
crash_run() {
    local call=$1 n=$2 before=$3 tracer log=$WORK/strace.log
    rm -rf "${XDG_RUNTIME_DIR:?}"/* "$XDG_CONFIG_HOME"/lumenfold.ini*
    [[ -n $before ]] && write_date "$before"
    # -P names every path the start changes; a write to the unnamed new settings file is covered by the
    # crash at the link that would name it.
    env "$LUMENFOLD_STRACE" -f -qq -o "$log" -e trace="$call" -e inject="$call:signal=KILL:when=$n" \
        -P "$XDG_RUNTIME_DIR" -P "$LOCK_FILE" -P "$XDG_CONFIG_HOME" -P "$SETTINGS_FILE" \
        -P "$SETTINGS_FILE.lock" "$LUMENFOLD" >>"$WORK/app.log" 2>&1 &
    tracer=$!
    E2E_PIDS+=("$tracer")
    disown "$tracer" # its death by the same signal is expected: no job notice
    # The program is strace's child; its windows carry its own process id.
    traced=
    killed_or_up() {
        running "$tracer" || return 0
        # (strace forks short-lived test children of its own first.)
        [[ -n $traced ]] || traced=$(pgrep -P "$tracer" -x "$(basename "$LUMENFOLD" | cut -c1-15)")
        [[ -n $traced ]] && first_window "$traced"
    }
    # Under strace the program is slower; the first window may come only after the reminder.
    wait_until killed_or_up || fail "$call #$n: neither killed nor a window (strace $tracer, program ${traced:-unknown})"
    if running "$tracer"; then
        # The reminder is answered; its write may be the crash.
        if [[ $KIND == box ]]; then
            focus "$WIN"
            keys alt+n
            killed_or_main() { ! running "$tracer" || [[ -n $(find_window "$traced" "$TITLE_MAIN") ]]; }
            wait_until killed_or_main || fail "$call #$n: no question window after the reminder"
        fi
        # The start is over once its question window answers a ping: a further call of the kind would
        # have come before the answer.
        started_up() {
            local main
            ! running "$tracer" || { main=$(find_window "$traced" "$TITLE_MAIN") && answers_ping "$main"; }
        }
        wait_until started_up || fail "$call #$n: the question window does not answer _NET_WM_PING"
        if running "$tracer" && ! grep -q 'killed by SIGKILL' "$log"; then
            # Fewer than n such calls in the whole start.
            kill -KILL "$traced" "$tracer" 2>/dev/null
            wait_until not_running "$tracer" || fail "strace did not end"
            return 1
        fi
    fi
    wait_until not_running "$tracer" || fail "$call #$n: strace did not end"
    grep -q 'killed by SIGKILL' "$log" || fail "$call #$n: the program ended without the crash: $(tail -3 "$log")"
    return 0
}

next_start() {
    local started elapsed
    started=$(date +%s%N)
    start_app
    local pid=$APP_PID
    local TIMEOUT=$NEXT_START_LIMIT
    wait_until first_window "$pid" || fail "after $1: no window within $NEXT_START_LIMIT s"
    elapsed=$((($(date +%s%N) - started) / 1000000))
    ((elapsed > slowest)) && slowest=$elapsed
    through_reminder "$pid"
    check_date "$2" "$1, next start"
    kill_app "$pid"
}

LUMENFOLD_STRACE=$(command -v strace)
for before in "" "$OLD_DAY"; do
    for call in "${CALLS[@]}"; do
        for ((n = 1; ; n++)); do
            crash_run "$call" "$n" "$before" || break
            ((crashes++))
            what="$call #$n${before:+ (date $before stored)}"
            e2e_log "crash at $what: $(grep -v -e '+++' -e '---' "$WORK/strace.log" | tail -n 1 | cut -c1-150)"
            check_date "$before" "the crash at $what"
            next_start "the crash at $what" "$before"
        done
    done
done
((crashes > 0)) || fail "no start was ever killed: strace injection does not work here"
e2e_log "$crashes crashes; slowest next start to its first window: $slowest ms"
e2e_log "passed"
