#!/usr/bin/env bash
# Redraws every built-in picture (cards, crystals, icon, cursors) and docs/artwork.png.
# Builds the lumenfold_artgen target into build/ (or $LUMENFOLD_BUILD_DIR) and runs it on the offscreen
# platform. The output is byte-for-byte identical on every run; re-run cmake afterwards when files were added.
# Needs Debian's fonts-dejavu-core for the lettering.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMENFOLD_BUILD_DIR:-$root/build}
"$root/scripts/ensure-packages.sh"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target lumenfold_artgen
QT_QPA_PLATFORM=offscreen "$build/tools/artgen/lumenfold_artgen" "$root"
echo "Artwork written under $root/src/assets and $root/docs/artwork.png"
