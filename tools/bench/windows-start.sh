#!/usr/bin/env bash
# Start to first window of the Windows program under Wine against the Linux program, side by side on one
# Xvfb in one run, printed as medians and their ratio. Not a test: it only measures.
#
#   tools/bench/windows-start.sh [--runs 10]
#
# Each start is timed from the spawn to the moment the question window is on the screen (xdotool sees it
# mapped), then the program is killed. The Linux program runs from build/ (scripts/build.sh), the Windows
# program from build-windows/ (scripts/windows/build.sh, with the Qt for Windows at hand) in a Wine
# prefix of the bench's own. Wine is timed twice: the first start of the run, which also starts the
# wineserver and Wine's desktop process ("cold"), and the later starts with them running ("warm"). The two
# programs alternate, so that the machine's load falls on both alike.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=10
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
linux_build=${LUMENFOLD_BUILD_DIR:-$root/build}
windows_build=${LUMENFOLD_WINDOWS_BUILD_DIR:-$root/build-windows}
"$root/scripts/build.sh" --target lumenfold >/dev/null
LUMENFOLD_WINDOWS_NO_MSI=1 "$root/scripts/windows/build.sh" >/dev/null 2>&1 ||
    { echo "the Windows program could not be built: run scripts/windows/build.sh" >&2; exit 1; }

source "$root/tests/windows/lib.sh" "$windows_build"
trap w_cleanup EXIT
WORK=$(mktemp -d /tmp/lumenfold-bench-windows.XXXXXX)
w_display
w_prefix "$windows_build/wine-prefix-bench"
wineserver -k 2>/dev/null || true
wineserver -w
export XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 0700 "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

now_ms() { date +%s%3N; }
# time_start COMMAND...: milliseconds from the spawn to the question window on the screen.
time_start() {
    local begin pid id= end
    begin=$(now_ms)
    "$@" >/dev/null 2>&1 &
    pid=$!
    until id=$(xdotool search --onlyvisible --name "$TITLE_MAIN" 2>/dev/null | head -n1) && [[ -n $id ]] &&
        is_mapped "$id"; do
        sleep 0.01
    done
    end=$(now_ms)
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    # Wine's process ends a moment after its launcher: wait until its window is gone.
    while is_mapped "$id"; do sleep 0.02; done
    echo $((end - begin))
}
median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : int((a[NR / 2] + a[NR / 2 + 1]) / 2)}'; }

linux=() wine_warm=()
wine_cold=$(time_start wine "$windows_build/lumenfold.exe")
for ((i = 0; i < runs; i++)); do
    linux+=("$(time_start "$linux_build/lumenfold")")
    wine_warm+=("$(time_start wine "$windows_build/lumenfold.exe")")
done
l=$(printf '%s\n' "${linux[@]}" | median)
w=$(printf '%s\n' "${wine_warm[@]}" | median)
echo "start to first window, median of $runs (ms): Linux $l, Windows under Wine $w (warm), $wine_cold (cold, once)"
awk -v l="$l" -v w="$w" -v c="$wine_cold" \
    'BEGIN {printf "ratio Wine/Linux: %.1fx warm, %.1fx cold\n", w / l, c / l}'
