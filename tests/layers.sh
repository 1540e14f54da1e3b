#!/usr/bin/env bash
# Each folder of the program includes only itself and the layers below it, top to bottom:
#   app  >  ui/forms  >  ui/controls, shell  >  ui/look  >  platform, reading, assets
# Layers on one level do not use each other. Outside platform/ only its interface headers
# (platform/*.h) may be included; an implementation folder (platform/posix, platform/x11, ...) uses the
# interfaces and itself, never another system's folder.
# Usage: layers.sh <src folder>. Prints every include out of place and fails if there is one.
set -euo pipefail
src=$1
cd "$src"

# folder -> its level (1 is the top)
declare -A level=(
    [app]=1
    [ui/forms]=2
    [ui/controls]=3
    [shell]=3
    [ui/look]=4
    [platform]=5
    [reading]=5
    [assets]=5
)
systems=(posix x11 windows)

# Whether a file in folder may include a header in target.
allowed() {
    local folder=$1 target=$2
    [[ $target == "$folder" ]] && return 0
    if [[ $folder == platform/* ]]; then
        [[ $target == platform ]]
        return
    fi
    [[ $target == platform/* ]] && return 1
    [[ -n ${level[$target]+set} ]] && ((level[$target] > level[$folder]))
}

folders=("${!level[@]}")
for system in "${systems[@]}"; do
    folders+=("platform/$system")
done

faults=0
checked=0
for folder in "${folders[@]}"; do
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [[ -e $file ]] || continue
        checked=$((checked + 1))
        while IFS= read -r included; do
            if ! allowed "$folder" "${included%/*}"; then
                echo "$file includes $included, a layer it may not use"
                faults=$((faults + 1))
            fi
        done < <(sed -n -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([^"]+)".*/\1/p' "$file")
    done
done
# A file in a folder that is not in the table would go unchecked.
while IFS= read -r file; do
    folder=${file%/*}
    known=0
    for f in "${folders[@]}"; do
        [[ $folder == "$f" ]] && known=1
    done
    if ((!known)); then
        echo "$file lies in $folder, which has no place among the layers"
        faults=$((faults + 1))
    fi
done < <(find . \( -name '*.cpp' -o -name '*.h' \) | sed 's#^\./##')
echo "$checked files checked, $faults out of place"
((faults == 0))
