#!/usr/bin/env bash
# Builds the Windows program, lumenfold.exe, and its Windows tests into build-windows/ (or
# $LUMENFOLD_WINDOWS_BUILD_DIR), with MinGW-w64 against the Qt of scripts/windows/qt.sh, lays the Qt DLLs,
# plugins and MinGW runtime beside it so that it starts from there, and makes the installer
# (packaging/windows/make-msi.sh) as build-windows/lumenfold.msi. Arguments go to CMake's configure step.
#
#   LUMENFOLD_QT_WINDOWS=../shared/windows/qt-6.4.2-x86_64-w64-mingw32.tar.xz scripts/windows/build.sh
#   LUMENFOLD_WINDOWS_NO_MSI=1 scripts/windows/build.sh     the program and tests only
# LUMENFOLD_WERROR=ON turns compiler warnings into errors, as in scripts/build.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${LUMENFOLD_WINDOWS_BUILD_DIR:-$root/build-windows}
say() { echo "windows/build.sh: $*" >&2; }
stage_started=$SECONDS
stage() {
    say "$1 took $((SECONDS - stage_started)) s"
    stage_started=$SECONDS
}

stamp="$build/.packages-checked"
wanted=$(cat "$root/scripts/windows/packages.txt" | sha256sum)
if [[ ! -f $stamp || $(<"$stamp") != "$wanted" ]]; then
    "$root/scripts/ensure-packages.sh" "$root/scripts/windows/packages.txt"
    mkdir -p "$build"
    printf '%s\n' "$wanted" >"$stamp"
    stage "checking the packages"
fi

qt=$("$root/scripts/windows/qt.sh" | tail -n1)
stage "making Qt at hand"

if [[ ! -f $build/CMakeCache.txt || $# -gt 0 ]] ||
    [[ $(sed -n 's/^LUMENFOLD_WINDOWS_QT:[A-Z]*=//p' "$build/CMakeCache.txt") != "$qt" ]]; then
    cmake -S "$root" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_BUILD_TYPE=Release -DLUMENFOLD_WINDOWS_QT="$qt" -DLUMENFOLD_WERROR="${LUMENFOLD_WERROR:-OFF}" "$@"
    stage "configuring"
fi
cmake --build "$build" -j2
stage "building"

# What the program needs beside it, as Qt's deployment tool lays it out: Qt's DLLs, the platform, style
# and JPEG plugins, and the MinGW runtime; QtTest for the test programs.
copy_new() { [[ $2 -nt $1 || ! -e $2 ]] || return 0; cp -p "$1" "$2"; }
for dll in Qt6Core Qt6Gui Qt6Widgets Qt6Test; do
    copy_new "$qt/bin/$dll.dll" "$build/$dll.dll"
done
for plugin in platforms/qwindows styles/qwindowsvistastyle imageformats/qjpeg; do
    mkdir -p "$build/$(dirname "$plugin")"
    copy_new "$qt/plugins/$plugin.dll" "$build/$plugin.dll"
done
for dll in libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll; do
    found=$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")
    [[ -f $found ]] || { say "the MinGW runtime $dll was not found"; exit 1; }
    copy_new "$found" "$build/$dll"
done
stage "laying the DLLs beside the program"

if [[ ${LUMENFOLD_WINDOWS_NO_MSI:-} == 1 ]]; then
    exit 0
fi
if [[ -x $root/packaging/windows/make-msi.sh ]]; then
    "$root/packaging/windows/make-msi.sh" "$build" "$build/lumenfold.msi"
    stage "making the installer"
else
    say "packaging/windows/make-msi.sh is not there yet: no installer made"
fi
