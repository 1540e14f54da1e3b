#!/usr/bin/env bash
# Builds the Debian package from the build folder with CPack (or takes $LUMENFOLD_DEB), installs it into
# this machine with apt-get, checks what it installed, starts the program from its menu entry, then purges
# the package and checks that nothing of it is left. The package is purged on every way out.
#   bash package-install.sh <build folder>
set -u -o pipefail
export LC_ALL=C.UTF-8
build=${1:?usage: bash $0 <build folder>}
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
id=example.orrisel.Lumenfold
# The version the windows' caption carries, as CMake gave it to the build (for tests/e2e/lib.sh).
export LUMENFOLD_VERSION=${LUMENFOLD_VERSION:-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt" 2>/dev/null)}

log() { printf '[package_install] %s\n' "$*" >&2; }
skip() {
    log "SKIP: $*"
    exit 77
}
fail() {
    log "FAIL: $*"
    exit 1
}

[[ $(id -u) -eq 0 ]] || skip "installs a package into the machine, so it runs only as root"
missing=()
for tool in flock apt-get dpkg dpkg-deb dpkg-shlibdeps file cpack desktop-file-validate appstreamcli Xvfb xdotool; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
((${#missing[@]} == 0)) || skip "missing ${missing[*]} (see scripts/packages.txt)"
# Two runs at once (two checkouts testing on one machine) would remove each other's install: one at a time.
exec 9>"${TMPDIR:-/tmp}/lumenfold-package-install.lock" || fail "cannot open the test's lock file"
flock -w 600 9 || skip "another run of this test has held the machine for 10 minutes"
# Never touch a lumenfold that came from elsewhere.
if status=$(dpkg-query -W -f='${db:Status-Status}' lumenfold 2>/dev/null) && [[ $status != not-installed ]]; then
    skip "a lumenfold package is already on this machine ($status); not replacing it"
fi
if other=$(command -v lumenfold); then
    skip "a lumenfold program is already on PATH ($other); not hiding it"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/lumenfold-package.XXXXXX") || fail "no temporary folder"
installed=
finish() {
    local rc=$?
    trap - EXIT
    if [[ -n $installed ]]; then
        log "purging the package"
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=300 lumenfold \
            >>"$work/apt.log" 2>&1 || {
            log "apt-get purge failed:"
            sed 's/^/  /' "$work/apt.log" >&2
            rc=1
        }
    fi
    rm -rf -- "$work"
    exit "$rc"
}
trap finish EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# --- the package ----------------------------------------------------------------------------------
if [[ -n ${LUMENFOLD_DEB:-} ]]; then
    deb=$(readlink -f "$LUMENFOLD_DEB")
else
    log "packing $build with CPack"
    (cd "$build" && cpack -G DEB --config CPackConfig.cmake -B "$work/cpack") >"$work/cpack.log" 2>&1 ||
        { sed 's/^/  /' "$work/cpack.log" >&2; fail "cpack failed"; }
    debs=("$work"/cpack/lumenfold_*.deb)
    ((${#debs[@]} == 1)) && [[ -f ${debs[0]} ]] || fail "cpack made no single package: ${debs[*]}"
    deb=${debs[0]}
fi
log "package $deb"

field() { dpkg-deb -f "$deb" "$1"; }
version=$(sed -n 's/^project(lumenfold VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
arch=$(dpkg --print-architecture)
[[ $(field Package) == lumenfold ]] || fail "package name $(field Package)"
[[ $(field Version) == "$version" ]] || fail "version $(field Version), project version $version"
[[ $(field Architecture) == "$arch" ]] || fail "architecture $(field Architecture), machine $arch"
[[ $(basename "$deb") == "lumenfold_${version}_$arch.deb" ]] || fail "file name $(basename "$deb")"
depends=$(field Depends)
# Computed from the binary by dpkg-shlibdeps, and the fonts the windows fall back to.
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 fonts-dejavu-core; do
    [[ ", $depends," == *", $dep "* || ", $depends," == *", $dep,"* ]] || fail "Depends lacks $dep: $depends"
done
[[ $(field Recommends) == *xdg-utils* ]] || fail "Recommends lacks xdg-utils: $(field Recommends)"
# Every entry of the archive is root's, folders and the program 0755, other files 0644.
dpkg-deb -c "$deb" >"$work/contents"
awk '$2 != "root/root" ||
     ($1 ~ /^d/ && $1 != "drwxr-xr-x") ||
     ($1 ~ /^-/ && $1 != "-rw-r--r--" && !($1 == "-rwxr-xr-x" && $6 == "./usr/bin/lumenfold"))' \
    "$work/contents" >"$work/bad-modes"
[[ ! -s $work/bad-modes ]] || fail "entries with wrong owner or mode: $(cat "$work/bad-modes")"

# Files of the package that are already on disk would be overwritten: leave the machine alone then.
awk '{print substr($6, 2)}' "$work/contents" | sed 's:/$::; /^$/d' >"$work/paths"
while read -r path; do
    if [[ -d $path && ! -L $path ]]; then
        echo "$path" >>"$work/dirs-before"
    elif [[ -e $path || -L $path ]]; then
        skip "$path already exists; not overwriting it"
    fi
done <"$work/paths"

# --- install --------------------------------------------------------------------------------------
log "installing with apt-get"
installed=yes # from here on the trap purges, even after a half-done install
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=300 \
    "$deb" >"$work/apt.log" 2>&1 || { sed 's/^/  /' "$work/apt.log" >&2; fail "apt-get install failed"; }
[[ $(dpkg-query -W -f='${db:Status-Status}' lumenfold) == installed ]] || fail "dpkg does not list it installed"
dpkg -L lumenfold >"$work/files"

program=$(command -v lumenfold) || fail "lumenfold is not on PATH after the install"
[[ $program == /usr/bin/lumenfold ]] || fail "lumenfold on PATH is $program"
for f in /usr/bin/lumenfold /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/icons/hicolor/{32x32,48x48,64x64,128x128}/apps/lumenfold.png /usr/share/man/man1/lumenfold.1.gz \
    /usr/share/doc/lumenfold/copyright /usr/share/doc/lumenfold/changelog.gz; do
    grep -qxF "$f" "$work/files" || fail "the package did not install $f"
    [[ -f $f ]] || fail "$f is not on disk"
done
[[ $(file -b /usr/bin/lumenfold) == *ELF*", stripped"* ]] || fail "the program is not stripped: $(file -b /usr/bin/lumenfold)"
gzip -t /usr/share/man/man1/lumenfold.1.gz || fail "the manual page is no gzip file"
desktop-file-validate "/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --explain "/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

# --- start it from the menu entry -----------------------------------------------------------------
bash "$here/start-from-menu.sh" "$program" "/usr/share/applications/$id.desktop" ||
    fail "the installed program did not show its question window"

# --- purge ----------------------------------------------------------------------------------------
log "purging with apt-get"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=300 lumenfold >>"$work/apt.log" 2>&1 ||
    { sed 's/^/  /' "$work/apt.log" >&2; fail "apt-get purge failed"; }
installed=
if status=$(dpkg-query -W -f='${db:Status-Status}' lumenfold 2>/dev/null) && [[ $status != not-installed ]]; then
    fail "dpkg still knows the package: $status"
fi
left=()
while read -r path; do
    [[ $path != /. ]] && [[ -e $path || -L $path ]] || continue
    # Folders that were there before (shared with other packages) stay.
    [[ -d $path && ! -L $path ]] && grep -qxF "$path" "$work/dirs-before" 2>/dev/null && continue
    left+=("$path")
done <"$work/files"
((${#left[@]} == 0)) || fail "left behind after the purge: ${left[*]}"
! command -v lumenfold >/dev/null || fail "lumenfold is still on PATH: $(command -v lumenfold)"
log "PASS: installed, started from the menu entry and purged without a trace ($(wc -l <"$work/files") paths)"
