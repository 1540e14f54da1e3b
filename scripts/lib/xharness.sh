# The one way this project starts a headless X session: sourced (bash) by scripts/run.sh,
# tools/screenshots.sh, tools/bench/run.sh and tests/e2e/lib.sh. It sits beside the scripts a user runs
# because run.sh, the first of them, is one; the tools and the tests reach it from there as they already
# reach scripts/build.sh.
#
# Xvfb picks its display itself (-displayfd: the server takes the first free number, locks it and names
# it once it takes clients), so two runs at once never race for a guessed number. A session bus is either
# the run's own (its own configuration and socket folder, ended with the run) or, on purpose, an address
# that leads nowhere: with no address at all, D-Bus would autolaunch a bus of its own (dbus-x11) that
# writes ~/.dbus and outlives the run.

# The functions work under "set -e" as well as without it.

# xvfb_start DIR [SCREEN]: starts Xvfb (default screen 1024x768x24) with its log in DIR/xvfb.log, waits
# until it answers, sets XVFB_PID and exports DISPLAY. Returns 1 when it does not come up.
xvfb_start() {
    local dir=$1 screen=${2:-1024x768x24} number= i
    : >"$dir/xvfb.display"
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "$screen" 3>"$dir/xvfb.display" >"$dir/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for ((i = 0; i < 300; i++)); do
        read -r number 2>/dev/null <"$dir/xvfb.display" && [[ -n $number ]] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -z $number ]]; then
        xvfb_stop
        return 1
    fi
    export DISPLAY=:$number
    for ((i = 0; i < 100; i++)); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# xvfb_stop: ends the server xvfb_start started (TERM, KILL after 5 s) and reaps it.
xvfb_stop() {
    local i
    [[ -n ${XVFB_PID:-} ]] || return 0
    kill -TERM "$XVFB_PID" 2>/dev/null || :
    for ((i = 0; i < 50; i++)); do
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$XVFB_PID" 2>/dev/null || :
    wait "$XVFB_PID" 2>/dev/null || :
    XVFB_PID=
}

# session_bus_start DIR NAME [services|quiet]: starts a session bus of the run's own in a process group
# of its own (the bus and every service it starts), its socket in DIR, its configuration and log DIR/NAME.*.
# "services" starts the desktop's services on demand (the accessibility bus, for one); "quiet" starts
# none, for a window manager whose wished-for services would outlive the run and which does without
# them. Sets BUS_PID (the group) and BUS_ADDRESS; exports nothing. Returns 1 when it does not come up.
session_bus_start() {
    local dir=$1 name=$2 mode=${3:-services} i
    {
        cat <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$dir</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
EOF
        [[ $mode == services ]] && echo '  <standard_session_servicedirs/>'
        echo '</busconfig>'
    } >"$dir/$name.conf"
    : >"$dir/$name.address"
    setsid dbus-daemon --config-file="$dir/$name.conf" --nofork --nopidfile --print-address=3 \
        3>"$dir/$name.address" >>"$dir/$name.log" 2>&1 &
    BUS_PID=$!
    BUS_ADDRESS=
    for ((i = 0; i < 200; i++)); do
        read -r BUS_ADDRESS 2>/dev/null <"$dir/$name.address" && [[ -n $BUS_ADDRESS ]] && return 0
        kill -0 "$BUS_PID" 2>/dev/null || break
        sleep 0.1
    done
    session_bus_stop "$BUS_PID"
    return 1
}

# session_bus_stop PID: ends the bus of that BUS_PID and all it started (its process group), and reaps it.
session_bus_stop() {
    kill -KILL -- "-$1" 2>/dev/null || :
    wait "$1" 2>/dev/null || :
}

# session_bus_nowhere DIR: exports a session bus address with nothing behind it (a socket path in DIR that
# no bus listens on): D-Bus clients find no bus at once, and none is autolaunched.
session_bus_nowhere() {
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$1/no-session-bus
}
