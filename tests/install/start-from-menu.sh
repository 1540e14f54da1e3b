#!/usr/bin/env bash
# Starts the installed program the way a desktop menu does, from the Exec line of its installed desktop
# entry, on a private Xvfb display, and waits for the question window.
#   bash start-from-menu.sh <installed program> <installed desktop entry>
here=$(cd "$(dirname "$0")" && pwd)
ENTRY=${2:?usage: bash $0 /usr/bin/lumenfold /usr/share/applications/<id>.desktop}
source "$here/../e2e/lib.sh"
e2e_begin

exec_line=$(sed -n '/^\[Desktop Entry\]/,/^\[/ s/^Exec=//p' "$ENTRY")
[[ -n $exec_line ]] || fail "no Exec line in $ENTRY"
# The entry takes no files or addresses; a menu drops the field codes (%f, %u, ...) in that case.
read -r -a command <<<"${exec_line//%[fFuUdDnNickvm]/}"
e2e_log "Exec=$exec_line"

env "${command[@]}" >>"$WORK/app.log" 2>&1 &
APP_PID=$!
E2E_PIDS+=("$APP_PID")
wait_window "$APP_PID" "$TITLE_MAIN"
# The window belongs to the installed program, not to a build lying about on PATH.
check_eq "$(readlink "/proc/$APP_PID/exe")" "$(readlink -f "$LUMENFOLD")" "program started by the entry"
e2e_log "question window $WIN: '$(xdotool getwindowname "$WIN")'"
kill_app "$APP_PID"
e2e_log "PASS"
