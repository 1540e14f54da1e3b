#!/usr/bin/env bash
# Makes the Qt that the Windows program builds against at hand and prints its folder (an install prefix) as
# the last line of the standard output; everything else goes to the error output.
#
#   scripts/windows/qt.sh            use the cache, else build Qt from Debian's source (about 25 minutes
#                                    of wall time on two cores)
#   LUMENFOLD_QT_WINDOWS=FILE.tar.xz scripts/windows/qt.sh    unpack that packed copy into the cache
#   LUMENFOLD_QT_WINDOWS=FOLDER      scripts/windows/qt.sh    use that folder as it is
#   scripts/windows/qt.sh --no-build  only what is at hand: ends with status 3 rather than build (tests)
#
# The Qt is a shared (DLL) Qt 6.4.2 for x86_64-w64-mingw32, cross-built with Debian's MinGW-w64 from Debian's
# own qt6-base source (the version of the host's Qt tools, which serve as QT_HOST_PATH), with the patch
# beside this script. Its options are fixed (below); they are written into the result's STAMP, and the
# cache folder is named for the version and a hash of them: ~/.cache/lumenfold/qt-<version>-<hash>. A
# packed copy or folder is used only when its STAMP lists the same options; otherwise the script refuses it.
# The source comes through `apt-get source` with a sources list and state folder of the script's own, so
# the machine's apt configuration is untouched.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
no_build=0
[[ ${1:-} == --no-build ]] && no_build=1
say() { echo "qt.sh: $*" >&2; }
die() {
    say "$*"
    exit 1
}

# What Qt is left out of (network, sql, xml, ...) and what the program needs (Widgets, the windows
# platform plugin, JPEG and PNG, Qt Test), with the bundled libraries rather than the system's. With
# direct2d off, 6.4.2 needs the patch beside this script to link.
options=(
    -DBUILD_SHARED_LIBS=ON
    -DCMAKE_BUILD_TYPE=Release
    -DFEATURE_androiddeployqt=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_columnview=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_fontconfig=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_freetype=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_graphicsview=OFF
    -DFEATURE_harfbuzz=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_jpeg=ON
    -DFEATURE_mdiarea=OFF
    -DFEATURE_network=OFF
    -DFEATURE_opengl=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_png=ON
    -DFEATURE_printsupport=OFF
    -DFEATURE_qmake=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_testlib=ON
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_undoview=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_xml=OFF
    -DINPUT_opengl=no
    -DQT_BUILD_BENCHMARKS=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
version=6.4.2
patch="$here/qt-$version-directwrite3-needs-direct2d.patch"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
wanted_options=$(printf '%s\n' "${options[@]}" | LC_ALL=C sort)
hash=$(printf '%s\n' "$wanted_options" | sha256sum | cut -c1-12)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/lumenfold
prefix="$cache_root/qt-$version-$hash"

# The option lines of a STAMP (everything after "options:").
stamp_options() { sed -n '/^options:$/,$p' | sed 1d | LC_ALL=C sort; }
# Whether a STAMP (on the standard input) is of this version with exactly these options.
stamp_matches() {
    local stamp
    stamp=$(cat)
    [[ $(head -n1 <<<"$stamp") == "qt $version "* ]] && [[ $(stamp_options <<<"$stamp") == "$wanted_options" ]]
}
refuse() {
    say "$1 was made with other options than this script builds with:"
    diff <(printf '%s\n' "$wanted_options") <(stamp_options <"$2") | sed -n 's/^[<>] /  &/p' >&2 || true
    die "refusing it (\"<\" wanted, \">\" found). Unset LUMENFOLD_QT_WINDOWS to build Qt here, or name a copy made by this script."
}

started=$SECONDS
stage_started=$SECONDS
stage() {
    say "$1 took $((SECONDS - stage_started)) s"
    stage_started=$SECONDS
}

cached() { [[ -f $prefix/STAMP && -f $prefix/lib/cmake/Qt6/qt.toolchain.cmake ]] && stamp_matches <"$prefix/STAMP"; }

given=${LUMENFOLD_QT_WINDOWS:-}
if [[ -n $given ]]; then
    if [[ -d $given ]]; then
        [[ -f $given/STAMP ]] || die "$given has no STAMP: not a Qt made by this script or ../shared/windows/build-qt.sh"
        stamp_matches <"$given/STAMP" || refuse "$given" "$given/STAMP"
        [[ -f $given/lib/cmake/Qt6/qt.toolchain.cmake ]] || die "$given has a STAMP but no lib/cmake/Qt6: not a Qt prefix"
        say "using the Qt in $given"
        cd "$given" && pwd
        exit 0
    fi
    [[ -f $given ]] || die "LUMENFOLD_QT_WINDOWS names $given, which does not exist"
    # The archive holds one top folder with the STAMP in it.
    top=$(tar -tJf "$given" 2>/dev/null | head -n1 || true)
    top=${top%%/*}
    [[ -n $top ]] || die "$given is not a packed Qt (a tar.xz with one top folder)"
    stamp=$(mktemp)
    trap 'rm -f "$stamp"' EXIT
    tar -xJOf "$given" "$top/STAMP" >"$stamp" 2>/dev/null || die "$given holds no $top/STAMP"
    stamp_matches <"$stamp" || refuse "$given" "$stamp"
    if cached; then
        say "using the cached Qt in $prefix (unpacked from $given before)"
        echo "$prefix"
        exit 0
    fi
    say "unpacking $given into $prefix"
    mkdir -p "$cache_root"
    unpack=$(mktemp -d "$cache_root/.unpack-XXXXXX")
    tar -xJf "$given" -C "$unpack"
    rm -rf "$prefix"
    mv "$unpack/$top" "$prefix"
    rmdir "$unpack"
    stage "unpacking"
    echo "$prefix"
    exit 0
fi

if cached; then
    say "using the cached Qt in $prefix"
    echo "$prefix"
    exit 0
fi

if ((no_build)); then
    say "no Qt for Windows at hand: neither $prefix nor LUMENFOLD_QT_WINDOWS (a packed copy such as ../shared/windows/qt-$version-x86_64-w64-mingw32.tar.xz); scripts/windows/qt.sh builds it (about 25 minutes)"
    exit 3
fi

# Build it: source, configure, build, install. Each stage is timed.
"$root/scripts/ensure-packages.sh" "$here/packages.txt" >&2
host_tools=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
[[ $host_tools == "$version"+* ]] || die "the host's Qt tools are $host_tools; this Qt is $version"
work="$cache_root/qt-$version-$hash.work"
mkdir -p "$work"

# Debian's source of the same version as the host tools, through apt of the script's own.
src="$work/qt6-base-${host_tools%-*}"
if [[ ! -f $src/.patched ]]; then
    apt_dir="$work/apt"
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
        >"$apt_dir/sources.list"
    apt=(apt-get -q -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
        -o "Dir::State=$apt_dir/state" -o "Dir::Cache=$apt_dir/cache")
    "${apt[@]}" update >&2
    rm -rf "$src" "$work"/qt6-base_*
    (cd "$work" && "${apt[@]}" source "qt6-base=$host_tools" >&2)
    patch -d "$src" -p1 <"$patch" >&2
    touch "$src/.patched"
    stage "fetching and unpacking the source"
fi

build="$work/build"
install="$work/install"
if [[ ! -f $build/build.ninja ]]; then
    nice -n 19 cmake -G Ninja -S "$src" -B "$build" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_C_FLAGS="-ffile-prefix-map=$src=qtbase -ffile-prefix-map=$build=build" \
        -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$src=qtbase -ffile-prefix-map=$build=build" \
        -DCMAKE_INSTALL_PREFIX="$install" "${options[@]}" >&2
    stage "configuring"
fi
if [[ ${LUMENFOLD_QT_CONFIGURE_ONLY:-} == 1 ]]; then
    say "configured in $build; stopping there (LUMENFOLD_QT_CONFIGURE_ONLY=1)"
    exit 0
fi
nice -n 19 cmake --build "$build" -j2 >&2
stage "building"
rm -rf "$install"
cmake --install "$build" >&2
{
    echo "qt $version from Debian 12 qt6-base $host_tools, patch $(basename "$patch")"
    echo "compiler: $(x86_64-w64-mingw32-g++-posix --version | head -n1)"
    echo "host tools: qt6-base-dev-tools $host_tools"
    echo "made with: scripts/windows/qt.sh"
    echo "options:"
    printf '%s\n' "$wanted_options"
} >"$install/STAMP"
rm -rf "$prefix"
mv "$install" "$prefix"
stage "installing"
say "Qt built in $((SECONDS - started)) s into $prefix"
echo "$prefix"
