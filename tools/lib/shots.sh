# What the picture scripts share (sourced by tools/screenshots.sh and tools/focus-shots.sh): an Xvfb of
# their own, the program started with its clock standing still, and waits for what each step brings (a
# window shown or gone, the program done with the keys), never a fixed time.
#
# The program seeds its draw from the time of day, to the microsecond: the reading, the offer the
# question window shows and the About line all follow from it. Under libfaketime the wall clock stands
# at one moment (its monotonic clock, which Qt's timers run by, goes on), so every run draws the same
# and the pictures come out the same, pixel for pixel.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib/xharness.sh"
# The program alone (the build also installs what scripts/packages.txt lists, faketime among them).
"$root/scripts/build.sh" --target lumenfold >/dev/null
build=${LUMENFOLD_BUILD_DIR:-$root/build}
FROZEN_AT=${FROZEN_AT:-2026-12-12 12:00:00}
FAKETIME_LIBRARY=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1

# shots_begin NAME [SCREEN]: a private folder, settings and runtime folders in it, Xvfb, no session bus.
shots_begin() {
    [[ -r $FAKETIME_LIBRARY ]] || {
        echo "libfaketime is missing ($FAKETIME_LIBRARY): apt-get install faketime" >&2
        exit 1
    }
    work=$(mktemp -d "/tmp/lumenfold-$1-XXXXXX")
    chmod 700 "$work"
    export XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" BROWSER=true
    pids=()
    trap shots_end EXIT
    xvfb_start "$work" "${2:-1024x768x24}" || {
        echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
        exit 1
    }
    # No session bus, as on the machine these pictures were first made on.
    session_bus_nowhere "$work"
    # Every window's caption: the product and the project's version, as CMake gives it to the program.
    title="ZK Lumenfold v$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
}
shots_end() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    # Gone before the server goes, so that none of them reports the lost connection.
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
    xvfb_stop
    wait 2>/dev/null || true
    rm -rf "$work"
}
# frozen COMMAND...: runs the command with the wall clock standing at $FROZEN_AT.
frozen() {
    LD_PRELOAD=$FAKETIME_LIBRARY FAKETIME=$FROZEN_AT FAKETIME_DONT_FAKE_MONOTONIC=1 "$@"
}
# until_true COMMAND...: runs the command until it succeeds (10 s at most).
until_true() {
    local i
    for ((i = 0; i < 100; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    echo "timed out: $*" >&2
    exit 1
}
# newest TITLE [OTHER...]: the newest visible window whose title matches exactly, other than OTHER;
# window waits for it.
newest() {
    local id known found=
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        for known in "${@:2}"; do [[ $id == "$known" ]] && continue 2; done
        found=$id
    done
    [[ -n $found ]] && echo "$found"
}
window() {
    until_true newest "$@" >/dev/null
    newest "$@"
}
shown() { [[ $(xwininfo -id "$1" 2>/dev/null) == *'Map State: IsViewable'* ]]; }
hidden() { ! shown "$1"; }
gone() { until_true hidden "$1"; }
# settled ID: the program has handled everything sent to it (a ping answered) and the window's picture
# has stopped changing.
answers() { /usr/bin/python3 "$root/scripts/lib/ping.py" "$1" 1; }
same_picture() {
    local now
    now=$(import -silent -window "$1" rgb:- 2>/dev/null | md5sum)
    [[ $now == "${picture:-}" ]] && return 0
    picture=$now
    return 1
}
settled() {
    until_true answers "$1"
    picture=
    until_true same_picture "$1"
}
focus() {
    xdotool windowfocus --sync "$1"
    settled "$1"
}
# shot ID FILE: the window's picture, once settled, into FILE (a PNG).
shot() {
    settled "$1"
    import -window "$1" "$2"
    echo "$2"
}
# unfocus ID: takes the keyboard from the window (to the root window), so that no blinking text cursor
# makes its picture depend on the moment it is taken.
unfocus() {
    xdotool windowfocus "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')"
    settled "$1"
}
