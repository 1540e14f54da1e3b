# Shared helpers for the Windows program's scenarios under Wine. Each scenario is a bash script that sources
# this file and is run as:  bash <scenario>.sh <Windows build folder>
#
# The build folder holds lumenfold.exe with the Qt DLLs, plugins and MinGW runtime beside it, and the Wine
# prefix of this test run (wine-prefix/, made by setup.sh). A scenario gets its own Xvfb, its own
# wineserver for that prefix (ended with the scenario), and a stand-in browser that only records the
# addresses handed to it. It drives the program with X input (xdotool) and looks at it from outside:
# windows by title, message texts through the clipboard (Ctrl+C copies a Windows message box's text), the
# registry through Wine's reg tool. The scenarios share the prefix, so they run one at a time.

set -u
set -o pipefail
export LC_ALL=C.UTF-8

WINBUILD=$(cd "${1:?usage: bash $0 <Windows build folder>}" 2>/dev/null && pwd) || WINBUILD=$1
EXE=$WINBUILD/lumenfold.exe
VERSION=$(sed -n 's/^project(lumenfold VERSION \([0-9.]*\).*/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../../CMakeLists.txt")
TITLE="ZK Lumenfold v$VERSION"
TITLE_MAIN="^${TITLE//./\\.}\$"
TITLE_BOX='^ZK Lumenfold$'
TIMEOUT=${TIMEOUT:-90} # seconds, only for waiting: Wine starts slowly on a busy machine
SCREEN=${SCREEN:-1024x768x24}
SETTINGS_KEY='HKCU\Software\VB and VBA Program Settings\lumenfold'

W_PIDS=()
XVFB_PID=
WORK=
APP_PID=

w_log() { printf '[%s] %s\n' "$(basename "$0" .sh)" "$*" >&2; }

w_windows() {
    local id
    for id in $(xdotool search --name '' 2>/dev/null); do
        is_mapped "$id" || continue
        printf '  %s "%s" %s\n' "$id" "$(xdotool getwindowname "$id" 2>/dev/null)" \
            "$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *-geometry //p')"
    done
}

fail() {
    w_log "FAIL: $*"
    if [[ -n ${DISPLAY:-} && -n $XVFB_PID ]]; then
        w_log "windows on $DISPLAY:"
        w_windows >&2
        [[ -n $WORK ]] && import -window root "$WORK/failure.png" 2>/dev/null &&
            w_log "screen: $WORK/failure.png (kept with LUMENFOLD_E2E_KEEP=1)"
    fi
    if [[ -n $WORK && -s $WORK/app.log ]]; then
        w_log "program output:"
        sed 's/^/  /' "$WORK/app.log" >&2
    fi
    exit 1
}

skip() {
    w_log "SKIP: $*"
    exit 77
}

check_eq() {
    [[ $1 == "$2" ]] || fail "$3: got '$1', expected '$2'"
}

wait_until() {
    local deadline=$((SECONDS + TIMEOUT))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

xdo() { timeout 10 xdotool "$@"; }

running() { kill -0 "$1" 2>/dev/null; }

is_mapped() { [[ $(xwininfo -id "$1" 2>/dev/null) == *'Map State: IsViewable'* ]]; }

w_cleanup() {
    local rc=$? pid i
    trap - EXIT
    # Every step runs, whatever fails: the tools that share this run with errexit set, and killing a
    # process that has already ended fails.
    set +e
    exec 2>/dev/null
    for pid in "${W_PIDS[@]}"; do
        kill -KILL "$pid" 2>/dev/null
    done
    # The wineserver of this prefix, started by this scenario, and every Wine process under it.
    [[ -n ${WINEPREFIX:-} ]] && wineserver -k 2>/dev/null
    if [[ -n $XVFB_PID ]]; then
        kill -TERM "$XVFB_PID" 2>/dev/null
        for ((i = 0; i < 50; i++)); do
            running "$XVFB_PID" || break
            sleep 0.1
        done
        kill -KILL "$XVFB_PID" 2>/dev/null
    fi
    for pid in "${W_PIDS[@]}" $XVFB_PID; do
        wait "$pid"
    done
    if [[ -n $WORK ]] && ! [[ $rc -ne 0 && -n ${LUMENFOLD_E2E_KEEP:-} ]]; then
        rm -rf -- "$WORK"
    fi
    exit "$rc"
}

# Whether the tools are here and the program was built; skips the scenario (status 77) when not.
w_require() {
    local tool missing=()
    for tool in wine wineserver Xvfb xdpyinfo xdotool xwininfo xprop xclip import iconv "$@"; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    ((${#missing[@]} == 0)) || skip "missing ${missing[*]} (scripts/windows/packages.txt)"
    if [[ ! -f $EXE || ! -d $WINBUILD/wine-prefix ]]; then
        [[ -s $WINBUILD/skip-reason ]] && skip "$(cat "$WINBUILD/skip-reason")"
        skip "no Windows program or Wine prefix in $WINBUILD (the windows_build test makes them)"
    fi
}

# Starts an Xvfb of the scenario's own on a free display.
w_display() {
    local number= attempt=0
    while [[ -z $number ]] && ((attempt++ < 20)); do
        number=$((100 + RANDOM % 800))
        : >"$WORK/display"
        Xvfb ":$number" -displayfd 3 -noreset -nolisten tcp -screen 0 "$SCREEN" \
            3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
        XVFB_PID=$!
        display_ready() {
            running "$XVFB_PID" || return 0
            read -r 2>/dev/null <"$WORK/display" && [[ $REPLY == "$number" ]]
        }
        wait_until display_ready || fail "Xvfb :$number neither started nor ended"
        if ! running "$XVFB_PID"; then
            wait "$XVFB_PID" 2>/dev/null
            XVFB_PID= number=
        fi
    done
    [[ -n $number ]] || fail "no free display found: $(cat "$WORK/xvfb.log")"
    export DISPLAY=:$number
    wait_until xdpyinfo >/dev/null 2>&1 || fail "Xvfb on $DISPLAY does not answer"
}

# The environment every Wine process of the scenario runs in.
w_environment() {
    unset BROWSER DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR \
        QT_SCREEN_SCALE_FACTORS QT_STYLE_OVERRIDE LD_PRELOAD XAUTHORITY
    export WINEPREFIX=$1
    export WINEARCH=win64
    export WINEDEBUG=-all
    # No Mono or Gecko installers on a fresh prefix: the program needs neither.
    export WINEDLLOVERRIDES="mscoree,mshtml="
}

# Sets up the scenario: tools, display, Wine environment, the program's settings removed, the stand-in
# browser in place.
w_begin() {
    w_require "$@"
    trap w_cleanup EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/lumenfold-wine.XXXXXX") || fail "no temporary folder"
    w_display
    w_environment "$WINBUILD/wine-prefix"
    wineserver -k 2>/dev/null # one left by a scenario that was killed
    URL_LOG=$WORK/urls.log
    cat >"$WORK/browser" <<EOF
#!/bin/sh
# Stands in for the browser: records each address on one line and opens nothing.
printf '%s\n' "\$*" >>'$URL_LOG'
EOF
    chmod 0755 "$WORK/browser"
    reg_quiet delete "$SETTINGS_KEY" /f
    # The screen at 100 %, whatever a scenario before left.
    reg_quiet delete 'HKCU\Control Panel\Desktop' /v LogPixels /f
    reg_quiet add 'HKCU\Software\Wine\WineBrowser' /v Browsers /t REG_SZ /d "$WORK/browser" /f ||
        fail "cannot set the stand-in browser"
    w_log "display $DISPLAY, prefix $WINEPREFIX, folder $WORK"
}

# reg ARGS...: Wine's reg tool; its output on the standard output.
reg() { wine reg "$@" 2>>"$WORK/wine.log"; }
reg_quiet() { wine reg "$@" >>"$WORK/wine.log" 2>&1; }

# start_app: starts lumenfold.exe from the build folder; APP_PID is the Wine process running it.
start_app() {
    (cd "$WINBUILD" && exec wine ./lumenfold.exe) >>"$WORK/app.log" 2>&1 &
    APP_PID=$!
    W_PIDS+=("$APP_PID")
}

# find_window REGEX: the visible top-level windows whose title matches.
find_window() {
    local id
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        is_mapped "$id" && echo "$id"
    done
}

# wait_window REGEX [KNOWN...]: waits for exactly one such window other than the KNOWN ones; its id goes
# to WIN.
wait_window() {
    local regex=$1 ids=
    shift
    one_new() {
        local id known others=()
        for id in $(find_window "$regex"); do
            for known in "$@"; do [[ $id == "$known" ]] && continue 2; done
            others+=("$id")
        done
        ids=${others[*]:-}
        ((${#others[@]} == 1))
    }
    wait_until one_new "$@" || fail "no single new window '$regex' (got: ${ids:-none})"
    WIN=$ids
}

wait_gone() {
    not_mapped() { ! is_mapped "$1"; }
    wait_until not_mapped "$1" || fail "window $1 is still shown"
}

# wait_exit PID: waits for the process to end; its exit status goes to STATUS.
wait_exit() {
    not_running() { ! running "$1"; }
    wait_until not_running "$1" || fail "process $1 did not end"
    STATUS=0
    wait "$1" || STATUS=$?
}

# focus ID: gives the window the keyboard focus, as a click on it would.
focus() {
    xdo windowfocus --sync "$1" || fail "cannot focus window $1"
    sleep 0.3 # Wine hands the X focus on to the Windows window asynchronously
}

keys() { xdo key --delay 60 "$@" || fail "xdotool key $*"; }

type_text() { xdo type --delay 60 -- "$1" || fail "xdotool type"; }

# message_text ID: the text of the message box ID, as Ctrl+C copies it to the clipboard (Qt's message
# boxes on Windows copy their title, text and buttons).
message_text() {
    local copied=
    printf '' | xclip -selection clipboard 2>/dev/null
    focus "$1"
    copy() {
        keys ctrl+c
        copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null | tr -d '\r')
        [[ -n $copied ]]
    }
    wait_until copy || fail "nothing copied from message box $1"
    # ---------------------------\nTitle\n---------------------------\nText\n---------------------------\nButtons
    awk 'BEGIN {n = 0} /^-+$/ {n++; next} n == 2' <<<"$copied"
}

# answer_message ID KEY EXPECTED: checks the box's text and presses KEY in it.
answer_message() {
    local text
    text=$(message_text "$1")
    check_eq "$text" "$3" "message text"
    keys "$2"
    wait_gone "$1"
}

# The settings value the program stores for the update reminder, as reg export writes it (UTF-16), in
# UTF-8: the scrambled key and value.
stored_setting() {
    local file="$WORK/settings.reg"
    rm -f "$file"
    reg_quiet export "$SETTINGS_KEY\\Settings" "$(winepath -w "$file" 2>/dev/null)" /y || return 1
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | sed -n '/^"/p'
}

# scramble TEXT: the text as the program scrambles it (each character moved up by 100 in the code page).
scramble() {
    local text=$1 i out=
    for ((i = 0; i < ${#text}; i++)); do
        out+=$(printf "\\u$(printf '%04x' $(($(printf '%d' "'${text:i:1}") + 100)))")
    done
    printf '%s' "$out"
}

# window_geometry ID: "x y width height" of the window's inside on the screen.
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
        /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}'
}

# shot ID FILE: a picture of the window.
shot() { import -window "$1" "$2" 2>/dev/null || fail "no picture of window $1"; }

# kill_app PID: ends the program outright and reaps it quietly.
kill_app() {
    kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    return 0
}

# w_prefix DIR [--fresh]: the Wine environment on the prefix DIR, made (with w_prefix_fonts) when it is not
# there yet, or made again with --fresh. Needs $WORK and a display.
w_prefix() {
    w_environment "$1"
    if [[ ${2:-} == --fresh ]]; then
        wineserver -k 2>/dev/null
        rm -rf -- "$1"
    fi
    [[ -f $1/system.reg ]] && return 0
    wine wineboot --init >"$WORK/wineboot.log" 2>&1 || fail "wineboot: $(cat "$WORK/wineboot.log")"
    wineserver -w
    [[ -f $1/system.reg ]] || fail "no Wine prefix made in $1"
    w_prefix_fonts
}

# w_prefix_fonts: the fonts a Windows machine has, as near as Wine comes. Debian's Wine installs its own
# (Marlett for the title bars' buttons, MS Sans Serif, Tahoma, ...) where a new prefix does not look:
# without them the buttons show letters and MS Sans Serif turns serif. Windows has Verdana, which the
# program asks for by name with nothing in its stead; Wine has none and would take a serif face: DejaVu
# Sans, of about Verdana's width, stands in, as Wine's own font replacements allow.
w_prefix_fonts() {
    [[ -d /usr/share/wine/fonts ]] && cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Verdana /t REG_SZ /d 'DejaVu Sans' /f >/dev/null 2>&1
    return 0
}
