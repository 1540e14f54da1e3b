#!/usr/bin/env bash
# The installer under Wine, in a fresh prefix of its own, as a user without administrator rights would
# use it:
#   - msiexec /i lumenfold.msi /qn installs silently into %LOCALAPPDATA%\Programs\ZK Lumenfold, with a
#     Start-menu shortcut and an Apps & features entry (name, maker, version, icon);
#   - the program starts through that shortcut, from where it was installed, with nothing but what the
#     MSI installed (the prefix has no other copy of Qt or the MinGW runtime), and stores its setting;
#   - an MSI of a higher version replaces it: one product, the new version, the files still there; the
#     older MSI then refuses to replace that;
#   - msiexec /x removes every file, folder, shortcut and registry value the installer made, and leaves
#     the user's setting as it was.
# Run as: bash msi_install.sh <Windows build folder> (with lumenfold.msi in it, made by
# scripts/windows/build.sh in the windows_build test).
source "$(dirname "$0")/lib.sh"
root=$(cd "$(dirname "$0")/../.." && pwd)
MSI=$WINBUILD/lumenfold.msi

for tool in wine wineserver Xvfb xdpyinfo xdotool xwininfo wixl msiinfo python3; do
    command -v "$tool" >/dev/null || skip "missing $tool (scripts/windows/packages.txt)"
done
if [[ ! -f $MSI ]]; then
    [[ -s $WINBUILD/skip-reason ]] && skip "$(cat "$WINBUILD/skip-reason")"
    skip "no $MSI (the windows_build test makes it)"
fi
trap w_cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
WORK=$(mktemp -d "${TMPDIR:-/tmp}/lumenfold-msi.XXXXXX") || fail "no temporary folder"
w_display
started=$SECONDS
w_prefix "$WORK/prefix"
w_log "fresh prefix in $((SECONDS - started)) s"

# What msiexec and the program are judged by.
property() { msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v name="$2" '$1 == name {print $2}'; }
product=$(property "$MSI" ProductCode)
upgrade_code=$(property "$MSI" UpgradeCode)
[[ -n $product && -n $upgrade_code ]] || fail "no ProductCode or UpgradeCode in $MSI"
# The next version, as a later release would carry it, made from the same build.
next_version=$(property "$MSI" ProductVersion | awk -F . '{print $1 "." $2 "." ($3 + 1)}')
LUMENFOLD_MSI_VERSION=$next_version "$root/packaging/windows/make-msi.sh" "$WINBUILD" "$WORK/next.msi" \
    >"$WORK/make-msi.log" 2>&1 || fail "make-msi.sh for $next_version: $(cat "$WORK/make-msi.log")"
next_product=$(property "$WORK/next.msi" ProductCode)

drive=$WINEPREFIX/drive_c
user=$(wine cmd /c echo %USERNAME% 2>/dev/null | tr -d '\r')
appdata=$drive/users/$user/AppData
folder=$appdata/Local/Programs/ZK\ Lumenfold
shortcut=$appdata/Roaming/Microsoft/Windows/Start\ Menu/Programs/ZK\ Lumenfold.lnk
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# Windows Installer's "packed" GUID: the first three groups reversed, the rest reversed in pairs.
packed() {
    local g=${1//[\{\}-]/}
    printf '%s' "$(rev <<<"${g:0:8}")$(rev <<<"${g:8:4}")$(rev <<<"${g:12:4}")"
    local i
    for ((i = 16; i < 32; i += 2)); do printf '%s' "$(rev <<<"${g:i:2}")"; done
}
files() { (cd "$drive" && find . | LC_ALL=C sort); }
value() { reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v name="$2" '$1 == name {$1 = $2 = ""; sub(/^ +/, ""); print}'; }
msiexec() {
    local started=$SECONDS status=0
    wine msiexec "$@" >>"$WORK/msiexec.log" 2>&1 || status=$?
    wineserver -w
    w_log "msiexec $* took $((SECONDS - started)) s, status $status"
    return "$status"
}

files >"$WORK/files-before"

msiexec /i "$(winepath -w "$MSI")" /qn || fail "silent install failed: $(cat "$WORK/msiexec.log")"
for file in lumenfold.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll \
    libwinpthread-1.dll platforms/qwindows.dll imageformats/qjpeg.dll styles/qwindowsvistastyle.dll \
    licenses/LGPL-3.0.txt licenses/third-party-notices.txt licenses/Qt-source.txt; do
    [[ -s $folder/$file ]] || fail "not installed: $folder/$file"
done
[[ -s $shortcut ]] || fail "no Start-menu shortcut at $shortcut"
check_eq "$(value "$uninstall_key\\$product" DisplayName)" "ZK Lumenfold" "Apps & features name"
check_eq "$(value "$uninstall_key\\$product" Publisher)" "Orrisel Softwares" "Apps & features maker"
check_eq "$(value "$uninstall_key\\$product" DisplayVersion)" "$VERSION" "Apps & features version"
icon=$(value "HKCU\\Software\\Microsoft\\Installer\\Products\\$(packed "$product")" ProductIcon)
[[ -n $icon && -s $(winepath -u "$icon" 2>/dev/null) ]] || fail "no product icon for Apps & features: '$icon'"
installed_kb=$(du -sk "$folder" | cut -f1)
w_log "installed: $((installed_kb / 1024)) MB in $(find "$folder" -type f | wc -l) files"

# The program through its shortcut, as the Start menu starts it, from a folder that holds nothing of it.
(cd "$WORK" && exec wine start /unix "$shortcut") >>"$WORK/app.log" 2>&1
wait_window "$TITLE_MAIN"
setting=$(reg query "$SETTINGS_KEY\\Settings" | tr -d '\r' | grep -a REG_)
[[ -n $setting ]] || fail "the program stored no setting under $SETTINGS_KEY"
wineserver -k
wineserver -w

msiexec /i "$(winepath -w "$WORK/next.msi")" /qn || fail "upgrade to $next_version failed"
reg query "$uninstall_key\\$product" >/dev/null 2>&1 && fail "the old version is still listed after the upgrade"
check_eq "$(value "$uninstall_key\\$next_product" DisplayVersion)" "$next_version" "version after the upgrade"
products=$(reg query "HKCU\\Software\\Microsoft\\Installer\\UpgradeCodes\\$(packed "$upgrade_code")" |
    tr -d '\r' | grep -c REG_SZ)
check_eq "$products" 1 "products of this upgrade code after the upgrade"
[[ -s $folder/lumenfold.exe && -s $folder/platforms/qwindows.dll && -s $shortcut ]] ||
    fail "files or shortcut missing after the upgrade"

# The older installer refuses to replace the newer version, and leaves it as it was.
msiexec /i "$(winepath -w "$MSI")" /qn && fail "the older installer replaced the newer version"
check_eq "$(value "$uninstall_key\\$next_product" DisplayVersion)" "$next_version" "version after a downgrade"
[[ -s $folder/lumenfold.exe ]] || fail "the refused downgrade removed the program"

msiexec /x "$next_product" /qn || fail "silent uninstall failed"
files >"$WORK/files-after"
# Windows Installer keeps folders of its own (its cache of installed packages, empty once nothing is
# installed); everything else must be as it was before the install.
left=$(comm -13 "$WORK/files-before" "$WORK/files-after" |
    grep -v -E '^\./(windows/Installer|users/[^/]+/AppData/Roaming/Microsoft/Installer)$')
[[ -z $left ]] || fail "left after uninstalling: $left"
gone=$(comm -23 "$WORK/files-before" "$WORK/files-after")
[[ -z $gone ]] || fail "removed by uninstalling though not installed: $gone"
reg query "$uninstall_key\\$next_product" >/dev/null 2>&1 && fail "still listed in Apps & features"
reg query 'HKCU\Software\Orrisel Softwares' >/dev/null 2>&1 && fail "the installer's registry key is left"
check_eq "$(reg query "$SETTINGS_KEY\\Settings" | tr -d '\r' | grep -a REG_)" "$setting" \
    "the user's setting after uninstalling"
w_log "passed (MSI $(($(stat -c %s "$MSI") / 1024)) KB, installed $((installed_kb / 1024)) MB)"
