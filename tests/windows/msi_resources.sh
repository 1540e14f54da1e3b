#!/usr/bin/env bash
# The resources Windows reads from lumenfold.exe before it runs a line of it: the icon Explorer, the Start
# menu and the taskbar show (each of 16, 24, 32, 48 and 256 px, with alpha), the version Explorer's
# Details tab shows (ZK Lumenfold by Orrisel Softwares, the project's version), and the manifest (no
# elevation, Common Controls 6, per-monitor DPI awareness v2).
# Run as: bash msi_resources.sh <Windows build folder>
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?usage: msi_resources.sh <Windows build folder>}
exe=$build/lumenfold.exe
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
skip() {
    echo "SKIP: $*" >&2
    exit 77
}
if [[ ! -f $exe ]]; then
    [[ -s $build/skip-reason ]] && skip "$(cat "$build/skip-reason")"
    skip "no $exe (the windows_build test makes it)"
fi
for tool in wrestool icotool; do
    command -v "$tool" >/dev/null || skip "missing $tool (icoutils, scripts/windows/packages.txt)"
done
version=$(sed -n 's/^project(lumenfold VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
quad=$version
while [[ $quad =~ ^[0-9]+(\.[0-9]+){0,2}$ ]]; do quad+=.0; done

# RT_GROUP_ICON (14) and the icons (3) it names, read back as an .ico.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wrestool -x --type=14 "$exe" >"$work/icon.ico" 2>/dev/null || fail "no icon group in $exe"
sizes=$(icotool -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=32.*/\1x\2/p' |
    sort -n | tr '\n' ' ')
[[ $sizes == "16x16 24x24 32x32 48x48 256x256 " ]] || fail "icon sizes with alpha: '$sizes'"
icotool -x -o "$work" "$work/icon.ico" || fail "icotool cannot read the icon's images back"

# RT_VERSION (16): the string table, UTF-16 in the file.
strings=$(wrestool -x --raw --type=16 "$exe" | iconv -f UTF-16LE -t UTF-8 -c | tr -c '[:print:]' '\n' |
    grep -v '^.\?$')
field() { awk -v name="$1" 'found {print; exit} $0 == name {found = 1}' <<<"$strings"; }
for pair in "ProductName=ZK Lumenfold" "CompanyName=Orrisel Softwares" "ProductVersion=$version" \
    "FileVersion=$quad" "OriginalFilename=lumenfold.exe"; do
    got=$(field "${pair%%=*}")
    [[ $got == "${pair#*=}" ]] || fail "version resource ${pair%%=*}: '$got', expected '${pair#*=}'"
done

# RT_MANIFEST (24), resource 1: the one Windows applies when the process starts.
manifest=$(wrestool -x --raw --type=24 --name=1 "$exe") || fail "no manifest in $exe"
for wanted in 'level="asInvoker"' 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
    '>PerMonitorV2' '>true/pm<'; do
    [[ $(tr -s ' \n' ' ' <<<"$manifest") == *"$wanted"* ]] || fail "the manifest lacks $wanted"
done
echo "passed: icon $sizes; ZK Lumenfold $version ($quad); manifest asInvoker, Common Controls 6, PerMonitorV2"
