#!/usr/bin/env bash
# What a screen reader meets: the real program on its own session bus and accessibility bus, looked at
# and driven through AT-SPI by accessibility.py (Debian's pyatspi, run with the system Python).
source "$(dirname "$0")/lib.sh"

PYTHON=/usr/bin/python3
if ! command -v dbus-daemon >/dev/null || ! [[ -x /usr/libexec/at-spi-bus-launcher ]] ||
    ! "$PYTHON" -c 'import pyatspi' 2>/dev/null; then
    e2e_log "SKIP: needs dbus-daemon, at-spi2-core and python3-pyatspi (see scripts/packages.txt)"
    exit 77
fi
e2e_begin

start_session_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

start_main
main=$MAIN

# The checker types the question through this helper: the question box takes typed letters only.
cat >"$WORK/bin/type-question" <<EOF
#!/bin/sh
xdotool windowfocus --sync $main && xdotool type --delay 40 -- "\$1"
EOF
chmod 0755 "$WORK/bin/type-question"

timeout 120 "$PYTHON" "$(dirname "$0")/accessibility.py" "$APP_PID" "$URL_LOG" "$WORK/bin/type-question" \
    "$TITLE" >"$WORK/checks.log" 2>&1
status=$?
sed 's/^/  /' "$WORK/checks.log" >&2
((status == 0)) || fail "AT-SPI checks failed (status $status)"
e2e_log "passed"
