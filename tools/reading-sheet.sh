#!/usr/bin/env bash
# Writes docs/reading-window-cards.png: the real reading window, 1:1, for readings chosen on the command
# line (default: the Hierophant, Strength, the Star, the Sun and Judgment), and docs/reading-window-1x-2x.png:
# the first of them on a screen at 1x beside the same on a screen at 2x, both unscaled. Builds the lumenfold_readingsheet
# target into build/ (or $LUMENFOLD_BUILD_DIR) and runs it on the offscreen platform.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMENFOLD_BUILD_DIR:-$root/build}
LUMENFOLD_BUILD_DIR="$build" "$root/scripts/build.sh" --target lumenfold_readingsheet
if [ $# -eq 0 ]; then set -- 5 8 17 19 20; fi
QT_QPA_PLATFORM=offscreen "$build/tools/readingsheet/lumenfold_readingsheet" "$root/docs/reading-window-cards.png" "$@"
# The first of them again on a screen at 1x and one at 2x, side by side.
QT_QPA_PLATFORM=offscreen "$build/tools/readingsheet/lumenfold_readingsheet" --densities \
    "$root/docs/reading-window-1x-2x.png" "$1"
