#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the desktop entry, the icon and the AppStream
# metadata land in the usual places and pass the freedesktop validators.
set -euo pipefail
build=$1
prefix=$(mktemp -d /tmp/lumenfold-install-XXXXXX)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=example.orrisel.Lumenfold
for f in bin/lumenfold share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/{32x32,48x48,64x64,128x128}/apps/lumenfold.png; do
    [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
[ -x "$prefix/bin/lumenfold" ] || { echo "bin/lumenfold is not executable"; exit 1; }
# Each icon is as large as the folder it lies in says.
for size in 32 48 64 128; do
    dims=$(file -b "$prefix/share/icons/hicolor/${size}x$size/apps/lumenfold.png")
    [[ $dims == "PNG image data, $size x $size,"* ]] || { echo "icon in ${size}x$size is: $dims"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml"
# The entry starts the installed binary by name and names the installed icon.
grep -qx 'Exec=lumenfold' "$prefix/share/applications/$id.desktop"
grep -qx 'Icon=lumenfold' "$prefix/share/applications/$id.desktop"
echo "install layout valid"
