#!/usr/bin/env bash
# On a Windows screen of 150 % and 200 % the program is drawn at that scale: the question window's inside
# (menu bar included) grows by the factor from its size at 100 %, and the pictures are taken at twice the
# density (which ones Qt picks at each scale, the Linux suites check).
SCREEN=2560x1600x24
source "$(dirname "$0")/lib.sh"
w_begin

for percent in 100 150 200; do
    reg_quiet add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $((96 * percent / 100)) /f ||
        fail "cannot set the screen's density"
    wineserver -k 2>/dev/null # the density is read as Wine's session starts
    start_app
    wait_window "$TITLE_MAIN"
    read -r _ _ w h < <(window_geometry "$WIN")
    w_log "$percent %: ${w}x$h"
    if ((percent == 100)); then
        w100=$w h100=$h
        ((w > 500 && h > 250)) || fail "at 100 % the window is only ${w}x$h"
    fi
    ew=$((w100 * percent / 100)) eh=$((h100 * percent / 100))
    ((w >= ew - 2 && w <= ew + 2 && h >= eh - 2 && h <= eh + 2)) ||
        fail "at $percent % the window is ${w}x$h, expected about ${ew}x$eh"
    kill_app "$APP_PID"
done
w_log "passed"
