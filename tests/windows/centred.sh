#!/usr/bin/env bash
# The question window's whole frame, title bar and borders included, is centred in the work area. Run in
# Wine's own desktop, where Wine draws the frames as Windows does (on a bare X server it draws none).
source "$(dirname "$0")/lib.sh"
w_begin

(cd "$WINBUILD" && exec wine explorer /desktop=lumenfold,1024x768 ./lumenfold.exe) >>"$WORK/app.log" 2>&1 &
W_PIDS+=($!)
wait_window "$TITLE_MAIN"
main=$WIN
# The window is centred by its frame a moment after it reaches the screen.
sleep 2
read -r x y w h < <(window_geometry "$main")
w_log "frame ${w}x$h at $x,$y"
# The inside is 547 pixels wide and about 320 high (menu bar included): the frame adds borders and a
# title bar.
((w > 547 && h > 320 + 15)) || fail "the window has no frame of Wine's: ${w}x$h"
dx=$((2 * x - (1024 - w)))
dy=$((2 * y - (768 - h)))
# Within two pixels: Qt rounds the centre, and takes the frame's size from the window's style while Wine
# draws borders of its own a pixel or two apart from that.
((dx >= -4 && dx <= 4)) || fail "frame not centred across: x=$x for width $w"
((dy >= -4 && dy <= 4)) || fail "frame not centred down: y=$y for height $h"
w_log "passed"
