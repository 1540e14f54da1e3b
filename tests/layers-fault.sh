#!/usr/bin/env bash
# The layer check itself: on a copy of the sources with one include of each forbidden kind added, it must
# name every one of them and fail.
set -euo pipefail
src=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$src/." "$copy"
echo '#include "ui/forms/Form.h"' >>"$copy/shell/Steps.h"                     # upwards
echo '#include "shell/Steps.h"' >>"$copy/ui/controls/Label.cpp"              # sideways
echo '#include "platform/posix/SettingsFile.h"' >>"$copy/shell/Settings.cpp" # past an interface
echo '#include "platform/x11/X11.h"' >>"$copy/platform/posix/Process.cpp"    # another system's
mkdir "$copy/stray" && touch "$copy/stray/Loose.h"                            # outside every layer
if out=$(bash "$(dirname "$0")/layers.sh" "$copy"); then
    echo "the layer check passed sources with five faults:"
    echo "$out"
    exit 1
fi
for fault in "shell/Steps.h includes ui/forms/Form.h" "ui/controls/Label.cpp includes shell/Steps.h" \
    "shell/Settings.cpp includes platform/posix/SettingsFile.h" \
    "platform/posix/Process.cpp includes platform/x11/X11.h" "stray/Loose.h lies in stray"; do
    grep -qF "$fault" <<<"$out" || {
        echo "not reported: $fault"
        echo "$out"
        exit 1
    }
done
echo "all five faults reported"
