#!/usr/bin/env bash
# Redraws every built-in picture (cards, crystals, icon, cursors), the Windows icon
# (packaging/windows/lumenfold.ico) and docs/artwork.png.
# Builds the lumenfold_artgen target into build/ (or $LUMENFOLD_BUILD_DIR) and runs it on the offscreen
# platform. The output is byte-for-byte identical on every run. The file names are fixed: src/CMakeLists.txt
# lists them.
# Needs Debian's fonts-dejavu-core for the lettering.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMENFOLD_BUILD_DIR:-$root/build}
LUMENFOLD_BUILD_DIR="$build" "$root/scripts/build.sh" --target lumenfold_artgen
QT_QPA_PLATFORM=offscreen "$build/tools/artgen/lumenfold_artgen" "$root"
echo "Artwork written under $root/src/assets, $root/packaging and $root/docs/artwork.png"
