#!/usr/bin/env bash
# Writes packaging/windows/licenses/: Qt's licence texts and the notices of every piece of code that the
# shipped Qt DLLs carry inside them, taken from the Qt source they were built from, plus the notices of
# the MinGW runtime DLLs from this machine's Debian packages.
# Usage: packaging/windows/make-notices.sh <qtbase source folder>
#   (Debian 12's qt6-base 6.4.2+dfsg: `apt-get source qt6-base`, or the copy scripts/windows/qt.sh
#   unpacks when it builds Qt, ~/.cache/lumenfold/qt-6.4.2-<hash>.work/qt6-base-6.4.2+dfsg).
# Run it again when the Qt options change what goes into the DLLs: the lists below are what Qt6Core,
# Qt6Gui and the JPEG plugin contain with the options in scripts/windows/ (no harfbuzz, freetype, PDF,
# markdown or network).
set -euo pipefail
if [[ $# -ne 1 || ! -f $1/src/3rdparty/zlib/qt_attribution.json ]]; then
    echo "usage: $0 <qtbase 6.4.2 source folder>" >&2
    exit 2
fi
qt=$(cd "$1" && pwd)
out=$(cd "$(dirname "$0")" && pwd)/licenses
mkdir -p "$out"
cp "$qt/LICENSES/LGPL-3.0-only.txt" "$out/LGPL-3.0.txt"
cp "$qt/LICENSES/GPL-3.0-only.txt" "$out/GPL-3.0.txt"

python3 - "$qt" "$out/third-party-notices.txt" <<'EOF'
import json, os, sys

qt, target = sys.argv[1], sys.argv[2]
# (folder of qt_attribution.json, attribution id) for what each shipped DLL contains.
parts = [
    ("Qt6Core.dll", [
        ("src/3rdparty/double-conversion", "doubleconversion"),
        ("src/3rdparty/pcre2", "pcre2"), ("src/3rdparty/pcre2", "pcre2-sljit"),
        ("src/3rdparty/zlib", "zlib"),
        ("src/3rdparty/tinycbor", "tinycbor"),
        ("src/3rdparty/easing", "easing"),
        ("src/3rdparty/blake2", "blake2"),
        ("src/3rdparty/md4", "md4"), ("src/3rdparty/md5", "md5"), ("src/3rdparty/sha1", "sha1"),
        ("src/3rdparty/sha3", "sha3_endian"), ("src/3rdparty/sha3", "sha3_keccak"),
        ("src/3rdparty/rfc6234", "rfc6234"),
        ("src/corelib/tools", "siphash"),
        ("src/corelib/text", "unicode-character-database"), ("src/corelib/text", "unicode-cldr"),
    ]),
    ("Qt6Gui.dll", [
        ("src/3rdparty/libpng", "libpng"),
        ("src/gui/painting", "grayraster"),
        ("src/gui/painting", "smooth-scaling-algorithm"),
        ("src/gui/painting", "xserverhelper"),
        ("util/gradientgen", "webgradients"),
    ]),
    ("imageformats/qjpeg.dll", [
        ("src/3rdparty/libjpeg", "libjpeg"),
    ]),
]
# Licence files that an attribution names only in its text, not in LicenseFile.
extra_files = {
    "libjpeg": ["LICENSE", "ijg-license.txt", "zlib-license.txt"],
    "grayraster": ["../../3rdparty/freetype/LICENSE.txt", "../../3rdparty/freetype/docs/FTL.TXT"],
}

def entries(folder):
    with open(os.path.join(qt, folder, "qt_attribution.json"), encoding="utf-8") as f:
        data = json.loads(f.read(), strict=False)
    return data if isinstance(data, list) else [data]

rule = "=" * 78
lines = [
    "Code by others inside the Qt DLLs shipped with ZK Lumenfold",
    "",
    "Qt 6.4.2 (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll and the plugins) is licensed under the",
    "GNU Lesser General Public License version 3 (LGPL-3.0.txt, which adds to GPL-3.0.txt).",
    "Where its source comes from: Qt-source.txt. The DLLs also carry the following code, each",
    "under the licence given with it. The MinGW runtime DLLs follow at the end.",
    "",
    "Portions of this software are copyright (C) 2016 The FreeType Project (www.freetype.org).",
    "All rights reserved.",
    "",
]
for dll, wanted in parts:
    for folder, ident in wanted:
        entry = next(e for e in entries(folder) if e.get("Id") == ident)
        lines += [rule, f"{entry['Name']}  (in {dll})", rule, ""]
        for key in ("Version", "Homepage", "Copyright", "License"):
            if entry.get(key):
                value = entry[key].strip().replace("\n", "\n    ")
                lines.append(f"{key}: {value}")
        lines.append("")
        files = extra_files.get(ident) or ([entry["LicenseFile"]] if entry.get("LicenseFile") else [])
        for name in files:
            with open(os.path.join(qt, folder, name), encoding="utf-8", errors="replace") as f:
                lines += [f.read().rstrip("\n"), ""]
with open(target, "w", encoding="utf-8", newline="\n") as f:
    f.write("\n".join(lines))
EOF

# The MinGW runtime: libgcc and libstdc++ (GPL 3 with the GCC Runtime Library Exception 3.1) and
# winpthreads (MIT), in the words of their Debian copyright files.
# The indented text under the "License: NAME" line that carries it (the same line with nothing under it
# only names the licence of a Files paragraph).
LicenceText() {
    awk -v name="License: $1" '$0 == name {on = 1; text = ""; next}
        on && /^ / {text = text $0 "\n"; next}
        on {on = 0; if (text != "") found = text}
        END {if (on && text != "") found = text; printf "%s", found}' "$2" | sed 's/^ \.$//; s/^ //'
}
gcc=/usr/share/doc/gcc-mingw-w64-base/copyright
mingw=/usr/share/doc/mingw-w64-common/copyright
{
    printf '%s\n' "==============================================================================" \
        "libgcc_s_seh-1.dll and libstdc++-6.dll (GCC 12, Debian's gcc-mingw-w64)" \
        "==============================================================================" "" \
        "Copyright (C) Free Software Foundation, Inc." \
        "Licensed under the GNU General Public License version 3 (GPL-3.0.txt) with" \
        "version 3.1 of the GCC Runtime Library Exception:" ""
    sed -n '/^GCC RUNTIME LIBRARY EXCEPTION$/,/^requirements of the license of GCC\.$/p' "$gcc"
    printf '%s\n' "" "==============================================================================" \
        "libwinpthread-1.dll (mingw-w64 winpthreads, Debian's mingw-w64)" \
        "==============================================================================" "" \
        "Copyright (c) 2011-2016 mingw-w64 project" "Copyright (c) 2010 Lockless Inc." \
        "Copyright (c) 1992, 1993 The Regents of the University of California" ""
    # the MIT (expat) licence text, then the two BSD-3-clause texts, without Debian's leading space
    for name in expat BSD-3-clause-Lockless BSD-3-clause; do
        LicenceText "$name" "$mingw"
        echo
    done
} >>"$out/third-party-notices.txt"
echo "Written: $out"
