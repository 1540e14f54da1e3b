#!/usr/bin/env bash
# Builds the Debian package: a Release build with Debian's hardening flags in build-package/ (or
# $LUMENFOLD_PACKAGE_BUILD_DIR), packed by CPack and checked by lintian. Prints the package's path last.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/ensure-packages.sh"
build=${LUMENFOLD_PACKAGE_BUILD_DIR:-$root/build-package}
# Files and folders of the package are 0644/0755 whatever the caller's umask.
umask 022
# dpkg-buildflags maps the current folder out of the debug paths: make that the source folder.
cd "$root"

# The compiler and linker flags Debian builds its own packages with, every hardening feature on.
# CMake reads CXXFLAGS and LDFLAGS only when the build folder is first configured.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS
if [ -f "$build/CMakeCache.txt" ] && ! grep -qxF "CMAKE_CXX_FLAGS:STRING=$CXXFLAGS" "$build/CMakeCache.txt"; then
    echo "$build was configured with other flags; configuring it afresh" >&2
    rm -rf "$build"
fi
cmake -S "$root" -B "$build" --preset package >/dev/null
nice cmake --build "$build" >&2

rm -f "$build"/lumenfold_*.deb
(cd "$build" && cpack -G DEB --config CPackConfig.cmake >&2)
debs=("$build"/lumenfold_*_"$(dpkg --print-architecture)".deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "cpack made no single package in $build" >&2; exit 1; }
deb=${debs[0]}

# An error or a warning of lintian fails the build (the package has none; the README says so).
lintian --info --fail-on error,warning "$deb" >&2
echo "$deb"
