# Shared helpers for the end-to-end scenarios. Each scenario is a bash script that sources this file and
# is run as:  bash <scenario>.sh <path to the lumenfold program>
#
# A scenario gets its own Xvfb (scripts/lib/xharness.sh: a display the server picks, of SCREEN size),
# under the window manager LUMENFOLD_E2E_WM names (openbox, mutter, kwin, xfwm4, metacity, icewm) or none,
# its own HOME, settings and runtime folders, a session bus address that leads nowhere unless it starts a
# bus of its own, and a stand-in xdg-open that only records the addresses handed to it. It drives the
# real program with X input (xdotool) and looks at it only from outside (xdotool, xwininfo, xprop,
# import, _NET_WM_PING). Every process it starts is killed by PID or process group and the folders are
# removed when the script ends, whatever the reason; then no process carrying the scenario's mark
# (LUMENFOLD_E2E_RUN in its environment) may be left, or the scenario fails.

set -u
set -o pipefail
# Multi-byte text (typed names, the percent-decoded values) needs a UTF-8 locale in bash and xdotool.
export LC_ALL=C.UTF-8

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$E2E_DIR/../../scripts/lib/xharness.sh"

LUMENFOLD=${1:?usage: bash $0 /path/to/lumenfold}
# The windows' caption carries the project's version: ctest passes the one CMake gives the program (as
# the C++ tests get it); run by hand, the program's build folder knows it.
VERSION=${LUMENFOLD_VERSION:-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$(dirname "$LUMENFOLD")/CMakeCache.txt" 2>/dev/null)}
TITLE="ZK Lumenfold v$VERSION"
TITLE_MAIN="^${TITLE//./\\.}\$"  # question, reading and farewell windows
TITLE_BOX='^ZK Lumenfold$'          # message boxes
TIMEOUT=20                          # seconds; generous, only for waiting
E2E_WM=${LUMENFOLD_E2E_WM:-none}    # none (bare X server) or a window manager of start_wm
SCREEN=${SCREEN:-1024x768x24}       # a scenario may set it before e2e_begin

E2E_PIDS=()
XVFB_PID=
WORK=
APP_PID=

e2e_log() { printf '[%s] %s\n' "$(basename "$0" .sh)" "$*" >&2; }

# Lists every top-level window with its owner, state and geometry (for failure reports).
e2e_windows() {
    local id
    for id in $(xdotool search --name '' 2>/dev/null); do
        printf '  %s pid=%s "%s" %s\n' "$id" "$(xdotool getwindowpid "$id" 2>/dev/null)" \
            "$(xdotool getwindowname "$id" 2>/dev/null)" \
            "$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *Map State: //p; s/^ *-geometry //p' | tr '\n' ' ')"
    done
}

fail() {
    e2e_log "FAIL: $*"
    if [[ -n ${DISPLAY:-} && -n $XVFB_PID ]]; then
        e2e_log "windows on $DISPLAY:"
        e2e_windows >&2
    fi
    if [[ -n $WORK && -s $WORK/app.log ]]; then
        e2e_log "program output:"
        sed 's/^/  /' "$WORK/app.log" >&2
    fi
    exit 1
}

# check_eq ACTUAL EXPECTED WHAT
check_eq() {
    [[ $1 == "$2" ]] || fail "$3: got '$1', expected '$2'"
}

# e2e_leftovers: the processes still running with this scenario's mark in their environment (zombies
# have none). The search runs without the mark and the rest of the pipe in this shell (whose own
# environment dates from before the mark), so that it finds nothing of itself.
e2e_leftovers() {
    local path
    [[ -n ${LUMENFOLD_E2E_RUN:-} ]] || return 0
    env -u LUMENFOLD_E2E_RUN grep -lzxF "LUMENFOLD_E2E_RUN=$LUMENFOLD_E2E_RUN" /proc/[0-9]*/environ 2>/dev/null |
        while IFS= read -r path; do
            path=${path#/proc/}
            echo "${path%/environ}"
        done
}

e2e_cleanup() {
    local rc=$? pid i left=
    trap - EXIT
    exec {E2E_STDERR}>&2 2>/dev/null # no job notices for the processes killed here
    for pid in "${E2E_PIDS[@]}"; do
        kill -KILL "$pid" 2>/dev/null # a negative id: the process group
    done
    xvfb_stop
    for pid in "${E2E_PIDS[@]}"; do
        wait "${pid#-}"
    done
    # No process of the scenario outlives it: what its processes started must have ended with them (a
    # moment is allowed for those that end when their bus or X server goes). Leftovers are reported,
    # ended (they carry the mark, so they are the scenario's own) and fail the scenario.
    for ((i = 0; i < 50; i++)); do
        left=$(e2e_leftovers)
        [[ -z $left ]] && break
        sleep 0.1
    done
    if [[ -n $left ]]; then
        # shellcheck disable=SC2086 # one id a line
        printf '[%s] FAIL: processes of the scenario outlived it:\n%s\n' "$(basename "$0" .sh)" \
            "$(ps -o pid=,ppid=,args= -p "$(tr '\n' ',' <<<"$left" | sed 's/,$//')" | sed 's/^/  /')" >&"$E2E_STDERR"
        # shellcheck disable=SC2086
        kill -KILL $left
        ((rc == 0 || rc == 77)) && rc=1
    fi
    # LUMENFOLD_E2E_KEEP=1 keeps the folder of a failed run (pictures, program output) for a look.
    if [[ -n $WORK ]] && ! [[ $rc -ne 0 && -n ${LUMENFOLD_E2E_KEEP:-} ]]; then
        rm -rf -- "$WORK"
    fi
    exit "$rc"
}

# Runs a command until it succeeds or TIMEOUT seconds pass.
wait_until() {
    local deadline=$((SECONDS + TIMEOUT))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# xdotool with a time limit: "windowfocus --sync" waits for ever when the focus never arrives.
xdo() {
    timeout 10 xdotool "$@"
}

# Sets up the private folders, the recording xdg-open, the environment and the X display.
e2e_begin() {
    local tool missing=()
    local tools=(Xvfb xdpyinfo xdotool xwininfo xprop xmodmap import timeout md5sum iconv od)
    case $E2E_WM in
    none) ;;
    openbox | icewm) tools+=("$E2E_WM" wmctrl) ;;
    mutter | metacity) tools+=("$E2E_WM" dbus-daemon wmctrl) ;;
    xfwm4) tools+=(xfwm4 dbus-daemon wmctrl) ;;
    kwin) tools+=(kwin_x11 dbus-daemon wmctrl) ;;
    *) fail "unknown window manager '$E2E_WM'" ;;
    esac
    for tool in "${tools[@]}"; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    /usr/bin/python3 -c 'import Xlib' 2>/dev/null || missing+=(python3-xlib) # scripts/lib/ping.py
    if ((${#missing[@]})); then
        e2e_log "SKIP: missing ${missing[*]} (see scripts/packages.txt)"
        exit 77
    fi
    [[ -x $LUMENFOLD ]] || fail "no program at $LUMENFOLD"

    trap e2e_cleanup EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM

    WORK=$(mktemp -d "${TMPDIR:-/tmp}/lumenfold-e2e.XXXXXX") || fail "no temporary folder"
    # The mark of everything the scenario starts (e2e_leftovers).
    export LUMENFOLD_E2E_RUN=$WORK
    mkdir -m 0700 "$WORK/home" "$WORK/config" "$WORK/runtime" "$WORK/bin" "$WORK/shots" || fail "mkdir"
    URL_LOG=$WORK/urls.log
    cat >"$WORK/bin/xdg-open" <<EOF
#!/bin/sh
# Stands in for the desktop's launcher: records each request on one line and opens nothing.
if [ \$# -ne 1 ]; then echo "unexpected arguments (\$#): \$*" >>'$URL_LOG'; exit 1; fi
printf '%s\n' "\$1" >>'$URL_LOG'
EOF
    chmod 0755 "$WORK/bin/xdg-open"

    # Nothing of the caller's desktop session may leak in: no browser, no session bus, no other platform.
    unset BROWSER DEFAULT_BROWSER DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER WAYLAND_DISPLAY \
        XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID \
        QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_STYLE_OVERRIDE \
        QT_QPA_PLATFORMTHEME LD_PRELOAD FAKETIME XAUTHORITY
    export QT_QPA_PLATFORM=xcb
    export HOME=$WORK/home
    export XDG_CONFIG_HOME=$WORK/config
    export XDG_RUNTIME_DIR=$WORK/runtime
    export XDG_CACHE_HOME=$WORK/home/.cache
    export XDG_DATA_HOME=$WORK/home/.local/share
    export PATH=$WORK/bin:$PATH
    export MAGICK_THREAD_LIMIT=1 # ImageMagick starts faster on a busy machine
    # No session bus unless the scenario starts one (start_session_bus): the program has none on many
    # desktops and must not wait for one. An address that leads nowhere, not none: with none, D-Bus would
    # autolaunch a bus (dbus-x11) into HOME that outlives the scenario.
    session_bus_nowhere "$WORK"
    SETTINGS_FILE=$XDG_CONFIG_HOME/lumenfold.ini
    LOCK_FILE=$XDG_RUNTIME_DIR/lumenfold.lock

    [[ -n $VERSION ]] || fail "no version: set LUMENFOLD_VERSION (ctest does) or use a program in its build folder"
    export LUMENFOLD_VERSION=$VERSION # for the helpers in Python
    xvfb_start "$WORK" "$SCREEN" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    with_wm && start_wm
    e2e_log "display $DISPLAY ($SCREEN, window manager: $E2E_WM), folder $WORK"
}

# Starts the window manager E2E_WM with its stock behaviour (new windows get the focus, the focus
# follows clicks) and waits until it has taken over the screen. The desktops' managers want a session
# bus: each gets a private one. kwin draws its title bars with Breeze (kwin-style-breeze); it and xfwm4
# run without compositing, which changes nothing a scenario looks at and starts them sooner (mutter 43
# always composites).
start_wm() {
    local bus=() wm=()
    case $E2E_WM in
    openbox) wm=(openbox --sm-disable) ;;
    icewm) wm=(icewm) ;;
    mutter) wm=(mutter --x11 --replace --sm-disable) ;;
    metacity) wm=(metacity --replace --sm-disable) ;;
    xfwm4) wm=(xfwm4 --replace --compositor=off --sm-client-disable) ;;
    kwin) wm=(env KWIN_COMPOSE=N kwin_x11 --replace) ;;
    esac
    if [[ $E2E_WM == openbox ]]; then
        mkdir -p "$WORK/config/openbox" || fail "mkdir"
    fi
    if [[ $E2E_WM == @(mutter|metacity|xfwm4|kwin) ]]; then
        # A bus of the manager's own that starts no services on demand (kwin's asks for kglobalaccel5,
        # xfwm4's for xfconfd); the managers go on with their defaults without them.
        session_bus_start "$WORK" wm-bus quiet || fail "no session bus for $E2E_WM: $(cat "$WORK/wm-bus.log")"
        E2E_PIDS+=("-$BUS_PID")
        bus=(env DBUS_SESSION_BUS_ADDRESS="$BUS_ADDRESS")
    fi
    "${bus[@]}" "${wm[@]}" >>"$WORK/wm.log" 2>&1 &
    E2E_PIDS+=($!)
    # The manager names its check window on the root once it manages the screen; the desktops' managers
    # take a few seconds for that.
    wm_ready() {
        local line
        line=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) && [[ $line == *'window id #'* ]] &&
            xprop -id "${line##* }" _NET_WM_NAME >/dev/null 2>&1
    }
    local TIMEOUT=60
    wait_until wm_ready || fail "$E2E_WM did not start: $(cat "$WORK/wm.log")"
}

# start_session_bus: a private session bus in a process group of its own, exported to what the scenario
# starts next. The accessibility bus and its registry are started on demand under it, and the whole group
# goes when the scenario ends.
start_session_bus() {
    session_bus_start "$WORK" bus services || fail "the session bus did not start: $(cat "$WORK/bus.log")"
    E2E_PIDS+=("-$BUS_PID") # the group: the bus and all it started
    export DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS
}

with_wm() { [[ $E2E_WM != none ]]; }

# requires_wm: a scenario about what only a window manager shows skips itself on a bare server.
requires_wm() {
    if ! with_wm; then
        e2e_log "SKIP: needs a window manager (LUMENFOLD_E2E_WM=openbox, for one)"
        exit 77
    fi
}

# active_window: the window with the keyboard: the window manager's active window, or on a bare server
# the X input focus (a top-level window of the program, or root/none when the keyboard is lost). xfwm4
# gives a new window the input focus but names no active window until one is activated by request: with
# no active window named, the input focus counts.
active_window() {
    local line id=
    if with_wm; then
        line=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null)
        id=${line##* }
    fi
    if [[ -z $id || $id == 0x0 || $id != 0x* ]]; then
        id=$(xdotool getwindowfocus 2>/dev/null)
    fi
    [[ $id == 0x* ]] && id=$((id))
    printf '%s\n' "${id:-none}"
}

# wait_active ID WHAT: waits until the window has the keyboard.
wait_active() {
    is_active() { [[ $(active_window) == "$1" ]]; }
    wait_until is_active "$1" || fail "$2: window $1 is not active (active: $(active_window))"
}

# stacking: the program's windows from bottom to top (the window manager's list, or the server's).
stacking() {
    local line
    if with_wm; then
        line=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null)
        line=${line#*# }
        tr -d ' ' <<<"$line" | tr ',' '\n' | while read -r id; do printf '%d\n' "$id"; done
    else
        xwininfo -root -children 2>/dev/null | awk '$1 ~ /^0x/ {print $1}' | tac |
            while read -r id; do printf '%d\n' "$id"; done
    fi
}

# check_above TOP BELOW WHAT: TOP lies above BELOW in the stacking order.
check_above() {
    local order top_at=-1 below_at=-1 i=0 id
    order=$(stacking)
    while read -r id; do
        [[ $id == "$1" ]] && top_at=$i
        [[ $id == "$2" ]] && below_at=$i
        ((i++))
    done <<<"$order"
    ((top_at >= 0 && below_at >= 0)) || fail "$3: $1 or $2 not in the stacking order: $(tr '\n' ' ' <<<"$order")"
    ((top_at > below_at)) || fail "$3: window $1 is below $2 (bottom to top: $(tr '\n' ' ' <<<"$order"))"
}

# transient_for ID: the window this one is owned by (WM_TRANSIENT_FOR), as a decimal id, or none.
transient_for() {
    local line
    line=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null)
    [[ $line == *'window id # '* ]] && { printf '%d\n' "${line##* }"; return; }
    echo none
}

# window_type ID: the _NET_WM_WINDOW_TYPE atoms of the window.
window_type() {
    xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | sed 's/^[^=]*= *//'
}

# allowed_actions ID: the title-bar and menu actions the window manager offers, e.g. "CLOSE MOVE".
allowed_actions() {
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | sed 's/^[^=]*= *//; s/_NET_WM_ACTION_//g; s/,//g' |
        tr ' ' '\n' | sort | tr '\n' ' ' | sed 's/ $//'
}

# frame_origin ID: "x y" of the window's top-left corner including the title bar and border.
frame_origin() {
    local x y left=0 top=0 extents
    read -r x y < <(window_position "$1")
    if with_wm; then
        extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)
        if [[ $extents == *=* ]]; then
            IFS=', ' read -r left _ top _ <<<"${extents#*= }"
        fi
    fi
    echo "$((x - left)) $((y - top))"
}

# frame_extents ID: "left right top bottom" of the window manager's frame around the window (title bar
# and borders), once the manager has put it there; "0 0 0 0" on a bare server.
frame_extents() {
    local line=
    has_extents() {
        line=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) && [[ $line == *=* ]]
    }
    if ! with_wm; then
        echo "0 0 0 0"
        return
    fi
    wait_until has_extents "$1" || fail "window $1 has no frame (no _NET_FRAME_EXTENTS)"
    tr -d ',' <<<"${line#*= }"
}

# work_area: "x y width height" of the part of the screen the window manager leaves to windows
# (_NET_WORKAREA, without its panels), or the whole screen.
work_area() {
    local line x y w h
    line=$(xprop -root _NET_WORKAREA 2>/dev/null)
    if [[ $line == *=* ]]; then
        IFS=', ' read -r x y w h _ <<<"${line#*= }"
        echo "$x $y $w $h"
        return
    fi
    xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print 0, 0, d[1], d[2]}'
}

# check_centred ID WHAT: the window with its frame (title bar and borders) lies in the centre of the work
# area, its centre on the area's middle pixel; a frame larger than the area keeps its top-left corner in
# it.
check_centred() {
    local got= expected=
    centred() {
        local ax ay aw ah x y w h left right top bottom fw fh ex ey
        read -r ax ay aw ah < <(work_area)
        read -r left right top bottom < <(frame_extents "$1")
        read -r w h < <(window_size "$1")
        read -r x y < <(window_position "$1")
        fw=$((w + left + right)) fh=$((h + top + bottom))
        ex=$((ax + (aw - 1) / 2 - fw / 2)) ey=$((ay + (ah - 1) / 2 - fh / 2))
        ((ex < ax)) && ex=$ax
        ((ey < ay)) && ey=$ay
        got="$((x - left)) $((y - top))"
        expected="$ex $ey (its ${fw}x$fh frame in the work area ${aw}x$ah at $ax,$ay)"
        # CENTRED_SLACK pixels either way: a scaled program places in its logical pixels.
        local dx=$((x - left - ex)) dy=$((y - top - ey)) slack=${CENTRED_SLACK:-0}
        ((dx < 0)) && dx=$((-dx))
        ((dy < 0)) && dy=$((-dy))
        ((dx <= slack && dy <= slack))
    }
    # A window manager that has not said how large the frame is moves the window once it has framed it.
    wait_until centred "$1" || fail "$2: top-left corner of its frame at $got, expected $expected"
}

# wm_close ID: asks the window manager to close the window, as its close box does.
wm_close() {
    wmctrl -i -c "$1" || fail "wmctrl cannot close window $1"
}

# start_app [VAR=value ...]: starts the program (with extra environment), sets APP_PID.
start_app() {
    env "$@" "$LUMENFOLD" >>"$WORK/app.log" 2>&1 &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
}

# start_main [--active] [VAR=value ...]: the opening of a scenario, in the folders e2e_begin made:
# starts the program (with extra environment), waits for its question window (its id goes to MAIN and
# WIN) and gives it the keyboard, as a click on it would. With --active it gives nothing and checks
# instead that the window has the keyboard by itself (the scenarios about who takes the focus).
start_main() {
    local active=
    [[ ${1:-} == --active ]] && { active=1; shift; }
    start_app "$@"
    wait_window "$APP_PID" "$TITLE_MAIN"
    MAIN=$WIN
    if [[ -n $active ]]; then
        wait_active "$MAIN" "question window at start"
    else
        focus "$MAIN"
    fi
}

# answers_ping ID: the window's owner answers _NET_WM_PING within a second, so it has handled all input
# sent to it before (scripts/lib/ping.py).
answers_ping() {
    /usr/bin/python3 "$E2E_DIR/../../scripts/lib/ping.py" "$1" 1 2>>"$WORK/ping.log"
}

# wait_ping ID WHAT: waits until the program owning the window has handled everything sent to it so far.
wait_ping() {
    wait_until answers_ping "$1" || fail "$2: window $1 does not answer _NET_WM_PING"
}

# fake_clock "YYYY-MM-DD hh:mm:ss": FAKE_ENV gets the environment (libfaketime preloaded) under which the
# program sees its clock start at that moment and run on. Qt's timers keep the real monotonic clock.
# A sanitizer build refuses to start when another library is loaded before its runtime; preloading the
# runtime as well would do, but the browser launcher inherits the preload and hangs with both, so the
# sanitizer is told to let the order be instead.
fake_clock() {
    local lib
    for lib in /usr/lib/*/faketime/libfaketime.so.1; do
        [[ -e $lib ]] || fail "libfaketime not found (package faketime)"
        FAKE_ENV=("LD_PRELOAD=$lib" "FAKETIME=@$1" FAKETIME_DONT_FAKE_MONOTONIC=1)
        if [[ $(ldd "$LUMENFOLD" 2>/dev/null) == *libasan* ]]; then
            FAKE_ENV+=("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
        fi
        return
    done
}

# find_window PID REGEX: the visible top-level windows of PID whose title matches.
find_window() {
    xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null
}

# wait_window PID REGEX: waits for exactly one such window; its id goes to WIN.
wait_window() {
    local ids=
    one_window() {
        ids=$(find_window "$1" "$2") && [[ $(wc -l <<<"$ids") -eq 1 ]]
    }
    wait_until one_window "$1" "$2" || fail "no single visible window '$2' of process $1 (got: ${ids:-none})"
    WIN=$ids
}

# wait_new_window PID REGEX KNOWN...: waits for exactly one such window other than the KNOWN ones (About
# carries the same title as the window that opens it); its id goes to WIN.
wait_new_window() {
    local pid=$1 regex=$2 ids=
    shift 2
    one_new() {
        local id known others=()
        for id in $(find_window "$pid" "$regex"); do
            for known in "$@"; do [[ $id == "$known" ]] && continue 2; done
            others+=("$id")
        done
        ids=${others[*]:-}
        ((${#others[@]} == 1))
    }
    wait_until one_new "$@" || fail "no single new window '$regex' of process $pid (got: ${ids:-none})"
    WIN=$ids
}

# no_window PID REGEX: fails when such a window is visible.
no_window() {
    local ids
    ids=$(find_window "$1" "$2") && fail "unexpected window '$2' of process $1: $ids"
    return 0
}

is_mapped() {
    [[ $(xwininfo -id "$1" 2>/dev/null) == *'Map State: IsViewable'* ]]
}

# wait_gone ID: waits until the window is no longer shown (unmapped or destroyed).
wait_gone() {
    not_mapped() { ! is_mapped "$1"; }
    wait_until not_mapped "$1" || fail "window $1 is still shown"
}

running() {
    kill -0 "$1" 2>/dev/null
}

# wait_exit PID: waits for the process to end; its exit status goes to STATUS.
wait_exit() {
    not_running() { ! running "$1"; }
    wait_until not_running "$1" || fail "process $1 did not end"
    STATUS=0
    wait "$1" || STATUS=$?
}

# kill_app PID: ends the process outright (SIGKILL) and waits until it is gone.
kill_app() {
    kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null # reaps it here, without bash's "Killed" notice
    running "$1" && fail "process $1 survived SIGKILL"
    return 0
}

# focus ID: gives the window the keyboard focus, as a click on it would (on a bare server nothing else
# does). Scenarios about who takes the focus check active_window instead.
focus() {
    if with_wm; then
        xdo windowactivate --sync "$1" || fail "cannot activate window $1"
    else
        xdo windowfocus --sync "$1" || fail "cannot focus window $1"
    fi
}

# keys KEY...: presses keys one after the other in the focused window.
keys() {
    xdo key --delay 30 "$@" || fail "xdotool key $*"
}

# menu PID OPENER ITEMKEY...: opens a menu with its Alt shortcut, waits for the drop-down, picks an item.
menu() {
    local pid=$1 opener=$2
    shift 2
    keys "$opener"
    drop_down() {
        local id
        # Qt marks only a menu's first drop-down as a popup menu; every one bypasses the window manager.
        for id in $(xdotool search --all --onlyvisible --pid "$1" --class '^lumenfold$' 2>/dev/null); do
            [[ $(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) == *_NET_WM_WINDOW_TYPE_POPUP_MENU* ]] && return 0
            [[ $(xwininfo -id "$id" 2>/dev/null) == *'Override Redirect State: yes'* ]] && return 0
        done
        return 1
    }
    wait_until drop_down "$pid" || fail "no drop-down menu after $opener"
    keys "$@"
}

# make_reading MAIN: in the focused question window MAIN types a question and presses Alt+L; waits until
# MAIN is gone and the reading window shows. Its id goes to WIN.
make_reading() {
    type_text 'q'
    keys alt+l
    wait_gone "$1"
    wait_window "$APP_PID" "$TITLE_MAIN"
}

# refer_a_friend NAME EMAIL FRIEND FRIEND_EMAIL: in the focused farewell window (the focus on Exit, as it
# comes up) types the four values by the tab order (Check1, Picture1, txtName, cmdSubmit, txtEmail,
# txtFriendEmail, txtFriendName; each box clears its placeholder as Tab brings the focus in) and presses
# Refer A Friend Now.
refer_a_friend() {
    keys Tab Tab Tab
    type_text "$1"
    keys Tab Tab
    type_text "$2"
    keys Tab
    type_text "$4"
    keys Tab
    type_text "$3"
    keys alt+n
}

# add_keys TEXT: puts every letter of TEXT that the keyboard map lacks on a free key, on both levels, so
# that type_text can press it as it is. Call before the program starts: xdotool would otherwise bind
# such a letter for a moment only, and a program reading the changed map late gets an empty key.
declare -A E2E_KEYS=()
add_keys() {
    local text=$1 i c sym
    local -a free
    mapfile -t free < <(xmodmap -pke | awk '$1 == "keycode" && $2 > 8 && NF == 3 {print $2}')
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        (($(printf '%d' "'$c") < 128)) && continue
        [[ -n ${E2E_KEYS[$c]:-} ]] && continue
        ((${#free[@]})) || fail "no free key left for '$c'"
        sym=$(printf 'U%04X' "'$c")
        xmodmap -e "keycode ${free[0]} = $sym $sym" || fail "cannot put '$c' on key ${free[0]}"
        E2E_KEYS[$c]=$sym
        free=("${free[@]:1}")
    done
}

# type_text TEXT: types text into the focused window; letters beyond ASCII must have been added with
# add_keys.
type_text() {
    local text=$1 i c run=
    flush() {
        [[ -z $run ]] && return
        xdo type --delay 40 -- "$run" || fail "xdotool type"
        run=
    }
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        if (($(printf '%d' "'$c") < 128)); then
            run+=$c
            continue
        fi
        flush
        [[ -n ${E2E_KEYS[$c]:-} ]] || fail "type_text: '$c' is on no key (add_keys)"
        keys "${E2E_KEYS[$c]}"
    done
    flush
}

# window_size ID: prints "width height" of the top-level window (menu bar included).
window_size() {
    xwininfo -id "$1" | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w, h}'
}

# window_position ID: prints "x y" of the window on the screen.
window_position() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4} END {print x, y}'
}

# region_hash ID NAME WxH+X+Y: a fingerprint (HASH) of the pixels in one rectangle of the window, whose
# picture is kept as NAME.rgb.
region_hash() {
    local file=$WORK/shots/$2.rgb
    import -silent -window "$1" -crop "$3" +repage -depth 8 "rgb:$file" 2>>"$WORK/import.log" ||
        fail "cannot take a picture of window $1"
    [[ -s $file ]] || fail "empty picture $file"
    HASH=$(md5sum <"$file") || fail "md5sum"
}

# The program paints a moment after it has handled the input, so pictures are taken until they show
# what is awaited (or stop changing) rather than once.

# stable_hash ID NAME REGION [OTHER]: HASH of the rectangle once it differs from OTHER (if given) and two
# pictures a moment apart agree.
stable_hash() {
    local previous=
    settled() {
        region_hash "$1" "$2" "$3"
        [[ $HASH != "${4:-}" && $HASH == "$previous" ]] && return 0
        previous=$HASH
        sleep 0.2
        return 1
    }
    wait_until settled "$@" || fail "window $1: the picture '$2' never settled${4:+ on something new}"
}

# expect_hash ID NAME REGION EXPECTED WHAT: waits until the rectangle shows exactly EXPECTED.
expect_hash() {
    same() {
        region_hash "$1" "$2" "$3"
        [[ $HASH == "$4" ]]
    }
    wait_until same "$@" || fail "$5"
}

# check_client ID WIDTH HEIGHT: the area below the window's menu bar (12..40 px high) has exactly this
# size. The client area is painted black and the menu bar is not, so the first black row in the leftmost
# column is where the client area begins. Sets MENUBAR to the menu bar's height.
check_client() {
    local w h
    read -r w h < <(window_size "$1")
    menu_bar_painted() {
        MENUBAR=$(import -silent -window "$1" -crop "1x$h+0+0" +repage -depth 8 txt:- 2>>"$WORK/import.log" |
            awk 'NR > 1 && /#000000/ {print NR - 2; exit}')
        [[ -n $MENUBAR ]] && ((MENUBAR >= 12 && MENUBAR <= 40))
    }
    wait_until menu_bar_painted "$1" || fail "window $1: no menu bar of 12..40 px above a black client area"
    check_eq "${w}x$((h - MENUBAR))" "${2}x$3" "client area of window $1"
}

# settings_date: the date stored in the settings file, unscrambled (each Latin-1 code less 100). The key
# is "Duration" scrambled the same way; QSettings writes it %-encoded and the value in UTF-8.
settings_date() {
    local key= c line value code out=
    for c in D u r a t i o n; do
        key+=$(printf '%%%02X' $(($(printf '%d' "'$c") + 100)))
    done
    [[ -f $SETTINGS_FILE ]] || return 1
    line=$(awk -v key="$key" '/^\[/ {group = $0} group == "[Settings]" && index($0, key "=") == 1' \
        "$SETTINGS_FILE") || return 1
    [[ -n $line ]] || return 1
    value=${line#*=}
    for code in $(printf '%s' "$value" | iconv -f UTF-8 -t LATIN1 | od -An -tu1); do
        out+=$(printf "\\$(printf '%03o' $((code - 100)))")
    done
    printf '%s\n' "$out"
}

# url_count: how many addresses the stand-in launcher has recorded so far.
url_count() {
    [[ -f $URL_LOG ]] || { echo 0; return; }
    wc -l <"$URL_LOG"
}

# wait_urls N: waits until N addresses are recorded.
wait_urls() {
    has_urls() { (($(url_count) >= $1)); }
    wait_until has_urls "$1" || fail "expected $1 recorded address(es), got $(url_count)"
}

# percent_decode TEXT: decodes %XX sequences (nothing else: "+" stays "+"); result in DECODED.
percent_decode() {
    local s=${1//\\/\\\\}
    printf -v DECODED '%b' "${s//%/\\x}"
}
