#!/usr/bin/env bash
# Pictures of the Windows program's four windows under Wine, as README shows them: the question window, a
# reading, About and the farewell window, into docs/screenshots/windows/. Wine draws the frames itself
# in its own desktop (1024 x 768), as Windows does; each picture is the window with its frame.
#
#   tools/windows-screenshots.sh     (builds the Windows program first: scripts/windows/build.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMENFOLD_WINDOWS_BUILD_DIR:-$root/build-windows}
out=$root/docs/screenshots/windows
LUMENFOLD_WINDOWS_NO_MSI=1 "$root/scripts/windows/build.sh" >/dev/null

source "$root/tests/windows/lib.sh" "$build"
trap w_cleanup EXIT
WORK=$(mktemp -d /tmp/lumenfold-windows-shots.XXXXXX)
w_display
w_prefix "$build/wine-prefix-shots"
wine reg delete "$SETTINGS_KEY" /f >/dev/null 2>&1 || true
mkdir -p "$out"

(cd "$build" && exec wine explorer /desktop=lumenfold,1024x768 ./lumenfold.exe) >"$WORK/app.log" 2>&1 &
W_PIDS+=($!)
# Each window is pictured once it has settled in its place.
picture() {
    sleep 2
    shot "$1" "$out/$2.png"
    echo "$out/$2.png"
}

wait_window "$TITLE_MAIN"
main=$WIN
picture "$main" question

type_text 'Will the new venture prosper'
keys alt+l
wait_gone "$main"
wait_window "$TITLE_MAIN"
reading=$WIN
picture "$reading" reading

keys alt+b
wait_gone "$reading"
wait_window "$TITLE_MAIN"
keys alt+h
sleep 1.5
keys a
wait_window "$TITLE_MAIN" "$main"
about=$WIN
picture "$about" about
keys alt+o
wait_gone "$about"

keys alt+f
sleep 1.5
keys x
wait_gone "$main"
wait_window "$TITLE_MAIN"
picture "$WIN" farewell
