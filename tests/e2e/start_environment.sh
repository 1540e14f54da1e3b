#!/usr/bin/env bash
# Starts in a hostile environment. A display that cannot be opened gives one line on the error output and
# status 1, no abort. Qt's own command-line options change nothing: the window comes on this X screen,
# whole. An error output whose reader has gone does not end the program at its first message. Without a
# session bus, none is launched; a frozen one is left out.
source "$(dirname "$0")/lib.sh"
e2e_begin

# A display number nobody serves: its socket does not exist.
dead=:$((${DISPLAY#:} + 5000))
while [[ -e /tmp/.X11-unix/X${dead#:} ]]; do dead=:$((${dead#:} + 1)); done

# no_display WHAT ENV...: the program started with these variables ends at once with status 1 and
# exactly one line of output.
no_display() {
    local what=$1 status
    shift
    env "$@" timeout -s KILL 20 "$LUMENFOLD" >"$WORK/out.log" 2>&1
    status=$?
    check_eq "$status" 1 "status with $what"
    check_eq "$(wc -l <"$WORK/out.log")" 1 "lines of output with $what ($(head -c 300 "$WORK/out.log"))"
}
no_display "DISPLAY unset" -u DISPLAY -u WAYLAND_DISPLAY
no_display "a display nobody serves" -u WAYLAND_DISPLAY "DISPLAY=$dead"
no_display "a display nobody serves, xcb asked for" "DISPLAY=$dead" QT_QPA_PLATFORM=xcb

# on_screen ID WHAT: the window lies wholly on the screen.
on_screen() {
    local X Y WIDTH HEIGHT sw sh
    eval "$(xdotool getwindowgeometry --shell "$1")"
    read -r sw sh < <(xdotool getdisplaygeometry)
    ((X >= 0 && Y >= 0 && X + WIDTH <= sw && Y + HEIGHT <= sh)) ||
        fail "$2: window at ${X},${Y} ${WIDTH}x${HEIGHT} not wholly on the ${sw}x${sh} screen"
}

# stop_app: ends the copy started last and waits, so that the next start is not a second copy.
stop_app() {
    kill "$APP_PID" 2>/dev/null
    wait "$APP_PID" 2>/dev/null
}

for options in "-platform offscreen" "--platform=offscreen" "-qwindowgeometry 300x200+5000+5000" \
    "-geometry 300x200+5000+5000" "-reverse" "-style windows -stylesheet nothing.qss"; do
    # shellcheck disable=SC2086 # the options are words
    "$LUMENFOLD" $options >>"$WORK/app.log" 2>&1 &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
    wait_window "$APP_PID" "$TITLE_MAIN"
    on_screen "$WIN" "started with $options"
    stop_app
done

# The reader of the error output is gone before the first message; Qt's debug messages make sure there is
# one at once.
mkfifo "$WORK/err"
(exec 3<"$WORK/err") &
reader=$!
QT_LOGGING_RULES='*.debug=true' "$LUMENFOLD" 2>"$WORK/err" >>"$WORK/app.log" &
APP_PID=$!
E2E_PIDS+=("$APP_PID")
wait "$reader"
wait_window "$APP_PID" "$TITLE_MAIN"
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended when its error output had no reader"
stop_app

# A session bus that accepts and never answers (a socket nobody reads): the window comes all the same,
# in the time any start is given.
/usr/bin/python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(16)
time.sleep(600)' "$WORK/frozen-bus" &
E2E_PIDS+=($!)
wait_until test -S "$WORK/frozen-bus" || fail "no frozen bus"
DBUS_SESSION_BUS_ADDRESS=unix:path=$WORK/frozen-bus "$LUMENFOLD" >>"$WORK/app.log" 2>&1 &
APP_PID=$!
E2E_PIDS+=("$APP_PID")
wait_window "$APP_PID" "$TITLE_MAIN"
stop_app

# No session bus, and D-Bus could launch one (dbus-launch installed): none is launched. Help > Online
# Help starts the launcher as well, which must not be what starts one either.
if command -v dbus-launch >/dev/null; then
    env -u DBUS_SESSION_BUS_ADDRESS "$LUMENFOLD" >>"$WORK/app.log" 2>&1 &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
    wait_window "$APP_PID" "$TITLE_MAIN"
    menu "$APP_PID" alt+h o
    sleep 1
    stop_app
    sleep 0.5
    [[ ! -e $HOME/.dbus ]] || fail "a session bus was launched: $HOME/.dbus exists"
    for pid in $(pgrep -x 'dbus-launch|dbus-daemon'); do
        if grep -qz "^HOME=$HOME\$" "/proc/$pid/environ" 2>/dev/null; then
            kill "$pid"
            fail "a session bus was launched and outlives the program: process $pid"
        fi
    done
fi
e2e_log "passed"
