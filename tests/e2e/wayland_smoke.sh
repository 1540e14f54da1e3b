#!/usr/bin/env bash
# On a Wayland desktop with Xwayland the program chooses X11 by itself: its windows come up on Xwayland,
# where a desktop's window manager may let it centre them and keep the farewell window above (weston's
# own does neither). Run natively on Wayland (the user's own
# choice) it gives the compositor the desktop entry's name as its app id. Under weston's headless
# backend, which has no input devices at all, the program starts and shows its question window; the
# reading is made under weston's X11 backend, nested in the scenario's X server, where there is a
# keyboard and a pointer: it ends with status 0.
source "$(dirname "$0")/lib.sh"
e2e_begin
for tool in weston Xwayland; do
    command -v "$tool" >/dev/null || { e2e_log "SKIP: missing $tool (see scripts/packages.txt)"; exit 77; }
done
desktop_id=$(basename "$(dirname "$0")"/../../packaging/*.desktop .desktop)
XVFB_DISPLAY=$DISPLAY
WESTON_PID=

# start_weston BACKEND SOCKET: starts weston with Xwayland; XWAYLAND gets the display Xwayland serves.
start_weston() {
    : >"$WORK/weston.log"
    weston --backend="$1" --xwayland --socket="$2" --width=1024 --height=768 --idle-time=0 \
        --log="$WORK/weston.log" >"$WORK/weston.out" 2>&1 &
    WESTON_PID=$!
    E2E_PIDS+=("$WESTON_PID")
    xwayland_display() {
        XWAYLAND=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log" 2>/dev/null)
        [[ -n $XWAYLAND && -S $XDG_RUNTIME_DIR/$2 ]]
    }
    wait_until xwayland_display "$1" "$2" ||
        fail "weston ($1) did not start: $(cat "$WORK/weston.out" "$WORK/weston.log" 2>/dev/null)"
    e2e_log "weston ($1) on $2, Xwayland on $XWAYLAND"
}

stop_weston() {
    kill -TERM "$WESTON_PID" 2>/dev/null
    wait "$WESTON_PID" 2>/dev/null
}

# A Wayland session with Xwayland, as a desktop sets it up; the platform is left to the program.
unset QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland

# 1. Headless: the question window on Xwayland; natively on Wayland, the app id.
start_weston headless-backend.so lumenfold-headless
export WAYLAND_DISPLAY=lumenfold-headless DISPLAY=$XWAYLAND
start_app
wait_window "$APP_PID" "$TITLE_MAIN"
check_eq "$(xprop -id "$WIN" WM_CLASS)" 'WM_CLASS(STRING) = "lumenfold", "lumenfold"' "window class on Xwayland"
check_eq "$(window_size "$WIN")" "547 316" "size of the question window on Xwayland (menu bar included)"
kill_app "$APP_PID"
if compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null; then
    : >"$WORK/app.log"
    start_app QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client
    has_app_id() { grep -q 'set_app_id(' "$WORK/app.log"; }
    wait_until has_app_id || fail "no app id given on Wayland"
    check_eq "$(sed -n 's/.*set_app_id("\([^"]*\)").*/\1/p' "$WORK/app.log" | head -1)" "$desktop_id" \
        "app id on Wayland"
    kill_app "$APP_PID"
else
    e2e_log "no Qt Wayland plugin (qt6-wayland): native Wayland not tried"
fi
stop_weston

# 2. Nested in the scenario's X server: a reading, then Exit twice.
export DISPLAY=$XVFB_DISPLAY
start_weston x11-backend.so lumenfold-nested
compositor_window() {
    COMPOSITOR=$(xdotool search --onlyvisible --class '^Weston Compositor$' 2>/dev/null | head -1)
    [[ -n $COMPOSITOR ]]
}
wait_until compositor_window || fail "no weston window on $XVFB_DISPLAY"
DISPLAY=$XVFB_DISPLAY focus "$COMPOSITOR"
export WAYLAND_DISPLAY=lumenfold-nested DISPLAY=$XWAYLAND

# click_at ID DX DY: a click at that point of the Xwayland window, made on the outer X server.
click_at() {
    local x y
    read -r x y < <(window_position "$1")
    DISPLAY=$XVFB_DISPLAY xdo mousemove --sync $((x + $2)) $((y + $3)) click 1 || fail "click into $1"
    sleep 0.2
}

: >"$WORK/app.log"
start_app
wait_window "$APP_PID" "$TITLE_MAIN"
main=$WIN
# The first window has the keyboard once the compositor has shown it: the question is typed and the
# reading asked for by its access key.
sleep 1
click_at "$main" 270 170 # the question box
DISPLAY=$XVFB_DISPLAY xdo type --delay 30 will || fail "typing"
DISPLAY=$XVFB_DISPLAY keys alt+l
wait_gone "$main"
wait_window "$APP_PID" "$TITLE_MAIN"
reading=$WIN
check_eq "$(window_size "$reading")" "777 415" "size of the reading window"
# Weston (10.0) hands the keyboard to no later Xwayland window of the program, not even on a click, so
# the way out is by the mouse: Exit in the reading window, then Exit in the farewell window.
click_at "$reading" 648 390
wait_gone "$reading"
wait_window "$APP_PID" "$TITLE_MAIN"
farewell=$WIN
click_at "$farewell" 441 196
wait_exit "$APP_PID"
check_eq "$STATUS" 0 "exit status on Xwayland"
e2e_log "passed"
