#!/usr/bin/env bash
# On a Wayland desktop with Xwayland the program chooses X11 by itself, and Wayland where the desktop
# is scaled: under weston (headless, with Xwayland) its question window comes up on Xwayland with the
# window class the desktop entry names, and when the window is taken away from outside the program ends
# with status 0. Run natively on Wayland (the user's own choice) it gives the compositor the desktop
# entry's name as its app id; it runs natively too when DISPLAY names no X server or one that refuses
# it, and on its own choice under weston scaled to 2.
# Weston's headless backend has no input devices, so no reading can be made here; nested in an X server
# (weston's X11 backend) the pointer did not always reach weston, and a click at its starting place
# opens a terminal, so that is not used either.
source "$(dirname "$0")/lib.sh"
e2e_begin
for tool in weston Xwayland xauth mcookie; do
    command -v "$tool" >/dev/null || { e2e_log "SKIP: missing $tool (see scripts/packages.txt)"; exit 77; }
done
desktop_id=$(basename "$(dirname "$0")"/../../packaging/*.desktop .desktop)
WESTON_PID=

# start_weston BACKEND SOCKET [OPTION...]: starts weston with Xwayland; XWAYLAND gets the display
# Xwayland serves.
start_weston() {
    : >"$WORK/weston.log"
    weston --backend="$1" --xwayland --socket="$2" --width=1024 --height=768 --idle-time=0 "${@:3}" \
        --log="$WORK/weston.log" >"$WORK/weston.out" 2>&1 &
    WESTON_PID=$!
    E2E_PIDS+=("$WESTON_PID")
    xwayland_display() {
        XWAYLAND=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log" 2>/dev/null)
        [[ -n $XWAYLAND && -S $XDG_RUNTIME_DIR/$2 ]]
    }
    wait_until xwayland_display "$1" "$2" ||
        fail "weston ($1) did not start: $(cat "$WORK/weston.out" "$WORK/weston.log" 2>/dev/null)"
    # Xwayland starts with its first client; weston's X11 window manager takes over a moment later. A
    # window mapped before that is never shown, so the program starts only once the manager is there.
    window_manager_up() { DISPLAY=$XWAYLAND xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_until window_manager_up || fail "weston's X11 window manager did not come up on $XWAYLAND"
    e2e_log "weston ($1) on $2, Xwayland on $XWAYLAND"
}

# free_display: a display name no X server serves.
free_display() {
    local n
    for ((n = 999; n > 900; n--)); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { echo ":$n"; return; }
    done
    fail "no free display number"
}

# refusing_xserver: starts an X server that lets in only the holders of its cookie; its display goes to
# REFUSING.
refusing_xserver() {
    local cookie
    cookie=$(mcookie) || fail "mcookie"
    : >"$WORK/server-cookies" && : >"$WORK/cookies" || fail "cannot make the cookie files"
    xauth -q -f "$WORK/server-cookies" add :0 . "$cookie" || fail "cannot make a cookie"
    : >"$WORK/refusing"
    Xvfb -displayfd 3 -auth "$WORK/server-cookies" -nolisten tcp 3>"$WORK/refusing" >"$WORK/refusing.log" 2>&1 &
    E2E_PIDS+=($!)
    refusing_up() { read -r REFUSING 2>/dev/null <"$WORK/refusing" && [[ -n $REFUSING ]]; }
    wait_until refusing_up || fail "the second X server did not start: $(cat "$WORK/refusing.log")"
    REFUSING=:$REFUSING
    xauth -q -f "$WORK/cookies" add "$REFUSING" . "$cookie" || fail "cannot keep the cookie"
    refuses() {
        ! DISPLAY=$REFUSING XAUTHORITY=$WORK/no-cookies xdpyinfo >/dev/null 2>&1 &&
            DISPLAY=$REFUSING XAUTHORITY=$WORK/cookies xdpyinfo >/dev/null 2>&1
    }
    wait_until refuses || fail "the X server on $REFUSING does not refuse strangers or let in its own"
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
# With no input device nothing can be typed or clicked here; the window is taken away from outside, as a
# compositor or another client may do, and the program ends cleanly.
xdo windowclose "$WIN" || fail "cannot close window $WIN"
wait_exit "$APP_PID"
check_eq "$STATUS" 0 "exit status on Xwayland"
if compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null; then
    : >"$WORK/app.log"
    start_app QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client
    has_app_id() { grep -q 'set_app_id(' "$WORK/app.log"; }
    wait_until has_app_id || fail "no app id given on Wayland"
    check_eq "$(sed -n 's/.*set_app_id("\([^"]*\)").*/\1/p' "$WORK/app.log" | head -1)" "$desktop_id" \
        "app id on Wayland"
    kill_app "$APP_PID"

    # 2. A stale DISPLAY, as a session often inherits after ssh or su: with no X server behind it, or
    # with one that refuses the program, the program runs natively on Wayland.
    refusing_xserver
    for stale in "$(free_display)" "$REFUSING"; do
        : >"$WORK/app.log"
        start_app DISPLAY="$stale" WAYLAND_DEBUG=client
        app_id_or_end() { has_app_id || ! running "$APP_PID"; }
        wait_until app_id_or_end || fail "no window on Wayland with DISPLAY=$stale"
        if ! running "$APP_PID"; then
            wait_exit "$APP_PID"
            fail "the program ended with status $STATUS with DISPLAY=$stale"
        fi
        kill_app "$APP_PID"
    done
else
    e2e_log "no Qt Wayland plugin (qt6-wayland): native Wayland not tried"
fi
stop_weston

# 3. A desktop scaled to twice the size, where Xwayland's windows are enlarged and soft: the program
# chooses Wayland by itself.
if compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null; then
    start_weston headless-backend.so lumenfold-scaled --scale=2
    export WAYLAND_DISPLAY=lumenfold-scaled DISPLAY=$XWAYLAND
    : >"$WORK/app.log"
    start_app WAYLAND_DEBUG=client
    wait_until has_app_id || fail "the program did not choose Wayland on a desktop scaled to 2"
    kill_app "$APP_PID"
    stop_weston
fi

e2e_log "passed"
