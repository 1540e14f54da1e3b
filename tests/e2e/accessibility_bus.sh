#!/usr/bin/env bash
# A desktop whose accessibility bus is there but stuck: the window comes all the same, without the bridge
# to the screen reader and with one line on the error output; with a live bus the program is in the
# accessibility tree as before. Each case gets a private session bus with the screen reader switched on,
# which starts the desktop's accessibility bus (at-spi-bus-launcher and its dbus-daemon) and its registry
# (at-spi2-registryd) as a desktop does; then one of them is stopped (SIGSTOP: it accepts connections
# and never answers) and the program started.
source "$(dirname "$0")/lib.sh"

PYTHON=/usr/bin/python3
if ! command -v dbus-daemon >/dev/null || ! command -v dbus-send >/dev/null ||
    ! [[ -x /usr/libexec/at-spi-bus-launcher ]] || ! "$PYTHON" -c 'from gi.repository import Gio' 2>/dev/null; then
    e2e_log "SKIP: needs dbus-daemon, dbus-send, at-spi2-core and python3-gi (see scripts/packages.txt)"
    exit 77
fi
e2e_begin
# The bridge on as soon as there is a bus (as accessibility.sh has it), screen reader or not.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# own_process NAME: the scenario's one running process of that name (15 characters at most, as the
# kernel keeps it), found by the scenario's mark.
own_process() {
    local pid
    for pid in $(pgrep -x "$1"); do
        if grep -qzxF "LUMENFOLD_E2E_RUN=$LUMENFOLD_E2E_RUN" "/proc/$pid/environ" 2>/dev/null; then
            echo "$pid"
            return 0
        fi
    done
    return 1
}

# a11y_session: a new session bus with the screen reader switched on, its accessibility bus (address in
# A11Y_ADDRESS) and registry running; the processes in LAUNCHER_PID, A11Y_BUS_PID and REGISTRY_PID
# (the table below names them).
a11y_session() {
    # The root window's note of the bus an earlier case stopped would lead the program there.
    xprop -root -remove AT_SPI_BUS 2>/dev/null
    start_session_bus
    dbus-send --session --type=method_call --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true ||
        fail "cannot switch the screen reader on"
    A11Y_ADDRESS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress) ||
        fail "no accessibility bus address"
    A11Y_ADDRESS=${A11Y_ADDRESS#"${A11Y_ADDRESS%%[! ]*}"}
    a11y_ask registry >/dev/null || fail "the registry does not answer"
    # shellcheck disable=SC2034 # named by the table of cases
    LAUNCHER_PID=$(own_process at-spi-bus-laun) || fail "no at-spi-bus-launcher"
    # shellcheck disable=SC2034
    A11Y_BUS_PID=$(pgrep -P "$LAUNCHER_PID" -x dbus-daemon) || fail "no accessibility bus daemon"
    # shellcheck disable=SC2034
    REGISTRY_PID=$(own_process at-spi2-registr) || fail "no at-spi2-registryd"
}

# a11y_ask registry | apps: asks the accessibility bus (dbus-send's replies from it get lost): whether
# the registry answers (starting it), or the process ids of the applications the registry lists.
a11y_ask() {
    timeout 20 "$PYTHON" - "$A11Y_ADDRESS" "$1" <<'PY'
import sys
from gi.repository import Gio
bus = Gio.DBusConnection.new_for_address_sync(
    sys.argv[1], Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
def call(name, path, interface, member, args=None):
    return bus.call_sync(name, path, interface, member, args, None, Gio.DBusCallFlags.NONE, 10000).unpack()
if sys.argv[2] == "registry":
    call("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry", "GetRegisteredEvents")
else:
    from gi.repository import GLib
    for name, _ in call("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Accessible",
                        "GetChildren")[0]:
        print(call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                   "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)))[0])
PY
}

# in_tree PID: the process is one of the applications the registry lists (the bridge is on).
in_tree() {
    a11y_ask apps 2>/dev/null | grep -qx "$1"
}

# What is stopped before the program starts, and whether the bridge is to be on.
#   case        stopped               bridge
cases=(
    "bus_frozen      A11Y_BUS_PID   off"
    "registry_frozen REGISTRY_PID   off"
    "launcher_frozen LAUNCHER_PID   off"
    "live            -              on"
)
for row in "${cases[@]}"; do
    read -r name stopped bridge <<<"$row"
    # LUMENFOLD_A11Y_CASES=a,b runs these cases alone.
    [[ ,${LUMENFOLD_A11Y_CASES:-$name}, == *,$name,* ]] || continue
    e2e_log "case $name"
    a11y_session
    [[ $stopped == - ]] || kill -STOP "${!stopped}" || fail "$name: cannot stop $stopped"
    : >"$WORK/app.log"
    # Generous: a start that waits on the stuck bus at all waits far longer. The window is mapped, and
    # its program answers (a bridge stuck after the window was mapped holds the program as well).
    start_app
    TIMEOUT=40 wait_window "$APP_PID" "$TITLE_MAIN"
    TIMEOUT=40 wait_ping "$WIN" "$name: the question window"
    said=$(grep -ci 'accessibility bus' "$WORK/app.log")
    if [[ $bridge == on ]]; then
        check_eq "$said" 0 "$name: lines about the accessibility bus"
        wait_until in_tree "$APP_PID" || fail "$name: the program is not in the accessibility tree"
    else
        # That line and nothing else: no warnings from the bridge left without its bus.
        check_eq "$said/$(wc -l <"$WORK/app.log")" 1/1 "$name: lines about the accessibility bus/of output"
    fi
    kill_app "$APP_PID"
    session_bus_stop "$BUS_PID"
done
e2e_log "passed"
