#!/usr/bin/env bash
# Makes what the Windows scenarios share, once per test run: the Windows program and its tests built into
# the folder given (scripts/windows/build.sh, with the Qt for Windows at hand), and a fresh Wine prefix in
# it. Skips (status 77, the reason in <folder>/skip-reason) when the MinGW-w64 toolchain, Wine or that Qt is
# not at hand; it never builds Qt itself (scripts/windows/qt.sh does, in about 25 minutes).
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?usage: setup.sh <Windows build folder>}
mkdir -p "$build" && build=$(cd "$build" && pwd)
rm -f "$build/skip-reason"
skip() {
    echo "$*" >"$build/skip-reason"
    echo "SKIP: $*" >&2
    exit 77
}
started=$SECONDS
stage_started=$SECONDS
stage() {
    echo "windows setup: $1 took $((SECONDS - stage_started)) s" >&2
    stage_started=$SECONDS
}

missing=()
for tool in x86_64-w64-mingw32-g++-posix wine wineserver Xvfb xdpyinfo cmake ninja; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
((${#missing[@]} == 0)) ||
    skip "the Windows toolchain is not installed (missing ${missing[*]}): scripts/windows/build.sh installs scripts/windows/packages.txt"

# The packed Qt beside the repository serves when nothing else is named.
shared="$root/../shared/windows/qt-6.4.2-x86_64-w64-mingw32.tar.xz"
if [[ -z ${LUMENFOLD_QT_WINDOWS:-} && -f $shared ]]; then
    export LUMENFOLD_QT_WINDOWS=$shared
fi
if ! reason=$("$root/scripts/windows/qt.sh" --no-build 2>&1 >/dev/null); then
    skip "${reason#qt.sh: }"
fi

LUMENFOLD_WINDOWS_BUILD_DIR=$build "$root/scripts/windows/build.sh" || exit 1
stage "building the Windows program"

# A fresh prefix for this run, made on a display of its own.
source "$root/tests/windows/lib.sh" "$build"
trap w_cleanup EXIT
WORK=$(mktemp -d "${TMPDIR:-/tmp}/lumenfold-wine-setup.XXXXXX") || exit 1
w_display
w_prefix "$build/wine-prefix" --fresh
stage "making the Wine prefix"
echo "windows setup: ready in $((SECONDS - started)) s" >&2
