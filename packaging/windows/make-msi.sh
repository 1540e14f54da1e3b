#!/usr/bin/env bash
# Makes the Windows Installer package of ZK Lumenfold from a Windows build folder:
#   packaging/windows/make-msi.sh <windows build folder> <out.msi>
# Installs the build (cmake --install --strip) into a temporary folder, describes every file of it as a
# component of its own (files.wxs, the group ProgramFiles of lumenfold.wxs), and builds the MSI with wixl.
# The version is the project's (CMakeLists.txt). LUMENFOLD_MSI_VERSION=x.y.z gives the package another
# version, so that the tests can make an upgrade from one build.
#
# Component and product codes are derived from the fixed UpgradeCode (UUID version 5): a file keeps its
# component code from one version to the next, and one version always has the same product code, so it
# is never listed twice in Apps & features.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ $# -ne 2 || ! -f $1/CMakeCache.txt ]]; then
    echo "usage: $0 <windows build folder> <out.msi>" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
out=$2
command -v wixl >/dev/null || { echo "make-msi.sh: wixl is missing (Debian: wixl)" >&2; exit 1; }
version=${LUMENFOLD_MSI_VERSION:-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")}
[[ $version =~ ^[0-9]+\.[0-9]+(\.[0-9]+)?$ ]] || { echo "make-msi.sh: bad version '$version'" >&2; exit 1; }
upgrade_code=$(sed -n 's/.*UpgradeCode="\([0-9A-F-]*\)".*/\1/p' "$here/lumenfold.wxs")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/stage
cmake --install "$build" --prefix "$stage" --strip >/dev/null

# UUID version 5 of the UpgradeCode and a name, upper case as Windows Installer writes GUIDs.
Codes() {
    python3 -c 'import sys, uuid
ns = uuid.UUID(sys.argv[1])
for name in sys.argv[2:]:
    print(str(uuid.uuid5(ns, name)).upper())' "$upgrade_code" "$@"
}
# An identifier Windows Installer accepts: letters, digits, underscores and dots.
Id() { printf '%s_%s' "$1" "$(printf '%s' "$2" | tr -c 'A-Za-z0-9.' '_')"; }
Xml() { sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g; s/"/\&quot;/g' <<<"$1"; }

mapfile -t files < <(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
mapfile -t folders < <(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort)
mapfile -t guids < <(Codes "${files[@]/#/file:}")
product_code=$(Codes "product:$version")

# Each file a component of its own, keyed by the file; each folder removed when it is left empty.
Component() { # <path in the install folder> <component code> <indent>
    local file=$1 guid=$2 pad=$3
    echo "$pad<Component Id=\"$(Id c "$file")\" Guid=\"$guid\" Win64=\"yes\">"
    echo "$pad  <File Id=\"$(Id f "$file")\" Name=\"$(Xml "$(basename "$file")")\" KeyPath=\"yes\"" \
        "Source=\"$(Xml "stage/$file")\"/>"
    if [[ -z ${removed[$(dirname "$file")]:-} ]]; then
        local folder
        folder=$(dirname "$file")
        [[ $folder != . ]] || folder=INSTALLDIR
        echo "$pad  <RemoveFolder Id=\"$(Id r "$folder")\" On=\"uninstall\"/>"
        removed[$(dirname "$file")]=1
    fi
    echo "$pad</Component>"
}
declare -A removed=()
{
    echo '<?xml version="1.0" encoding="utf-8"?>'
    echo '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi"><Fragment>'
    echo '<DirectoryRef Id="INSTALLDIR">'
    for i in "${!files[@]}"; do
        [[ ${files[$i]} == */* ]] || Component "${files[$i]}" "${guids[$i]}" "  "
    done
    # one level of folders is all the layout has (platforms, styles, imageformats, licenses)
    for folder in "${folders[@]}"; do
        [[ $folder != */* ]] || { echo "make-msi.sh: nested folder $folder" >&2; exit 1; }
        echo "  <Directory Id=\"$(Id d "$folder")\" Name=\"$(Xml "$folder")\">"
        for i in "${!files[@]}"; do
            [[ $(dirname "${files[$i]}") != "$folder" ]] || Component "${files[$i]}" "${guids[$i]}" "    "
        done
        echo '  </Directory>'
    done
    echo '</DirectoryRef>'
    echo '<ComponentGroup Id="ProgramFiles">'
    for file in "${files[@]}"; do
        echo "  <ComponentRef Id=\"$(Id c "$file")\"/>"
    done
    echo '</ComponentGroup>'
    echo '</Fragment></Wix>'
} >"$work/files.wxs"

# wixl takes the files' paths relative to the folder it runs in.
cp "$here/lumenfold.wxs" "$here/lumenfold.ico" "$work/"
mkdir -p "$(dirname "$out")"
out=$(cd "$(dirname "$out")" && pwd)/$(basename "$out")
(cd "$work" && wixl --arch x64 -D Version="$version" -D ProductCode="$product_code" \
    -o "$out" lumenfold.wxs files.wxs)
size=$(du -sk "$stage" | cut -f1)
echo "make-msi.sh: $out: ZK Lumenfold $version, ${#files[@]} files, $((size / 1024)) MB installed," \
    "$(($(stat -c %s "$out") / 1024)) KB packed"
