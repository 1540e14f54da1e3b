#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt (or of the list named as the argument, such as
# scripts/windows/packages.txt) that are missing; does nothing when all are present.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list=${1:-$here/packages.txt}
mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$list")
missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# A fresh machine often runs its automatic updates at first boot, holding the package manager's lock:
# wait for it (up to 20 minutes) instead of failing at once.
wait_for_lock=(-o DPkg::Lock::Timeout=1200)
$sudo apt-get "${wait_for_lock[@]}" update -q
$sudo apt-get "${wait_for_lock[@]}" install -y --no-install-recommends "${missing[@]}"
