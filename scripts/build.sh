#!/usr/bin/env bash
# Configures and builds the program and its tests into build/ (or $LUMENFOLD_BUILD_DIR) with the CMake
# preset $LUMENFOLD_PRESET (default: "default"; see CMakePresets.json). Arguments are passed to CMake's
# configure step; a first argument --target NAME builds that target alone (the tools).
# LUMENFOLD_WERROR=ON turns compiler warnings into errors (continuous integration does).
#
# The Debian packages are checked once per build folder, and again when scripts/packages.txt changes.
# CMake configures a new build folder (or one given arguments) here; after that the build itself
# configures again whenever a CMakeLists.txt changes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMENFOLD_BUILD_DIR:-$root/build}
target=()
if [[ ${1:-} == --target ]]; then
    if [[ -z ${2:-} ]]; then
        echo "usage: $0 [--target NAME] [CMake configure arguments...]" >&2
        exit 2
    fi
    target=(--target "$2")
    shift 2
fi

stamp="$build/.packages-checked"
wanted=$(sha256sum <"$root/scripts/packages.txt")
if [[ ! -f $stamp || $(<"$stamp") != "$wanted" ]]; then
    "$root/scripts/ensure-packages.sh"
    mkdir -p "$build"
    printf '%s\n' "$wanted" >"$stamp"
fi

if [[ ! -f $build/CMakeCache.txt || $# -gt 0 ]]; then
    cmake -S "$root" -B "$build" --preset "${LUMENFOLD_PRESET:-default}" \
        -DLUMENFOLD_WERROR="${LUMENFOLD_WERROR:-OFF}" "$@"
fi
cmake --build "$build" "${target[@]}"
