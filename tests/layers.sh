#!/usr/bin/env bash
# Each folder of the program includes only itself and the folders below it:
#   reading, assets < shell/services < ui < shell < main.cpp
# Usage: layers.sh <src folder>. Prints every include that reaches up and fails if there is one.
set -euo pipefail
src=$1
cd "$src"

# folder -> the folders its files may include
declare -A allowed=(
    [reading]="reading"
    [assets]="assets"
    [shell/services]="shell/services"
    [ui]="ui shell/services reading assets"
    [shell]="shell shell/services ui reading assets"
)

faults=0
checked=0
for folder in reading assets shell/services ui shell; do
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [[ -e $file ]] || continue
        checked=$((checked + 1))
        while IFS= read -r included; do
            target=${included%/*}
            ok=0
            for permitted in ${allowed[$folder]}; do
                [[ $target == "$permitted" ]] && ok=1
            done
            if ((!ok)); then
                echo "$file includes $included, a layer it may not use"
                faults=$((faults + 1))
            fi
        done < <(sed -n -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([^"]+)".*/\1/p' "$file")
    done
done
# A file in a folder that is not in the table would go unchecked.
while IFS= read -r file; do
    folder=${file%/*}
    if [[ -z ${allowed[$folder]+set} ]]; then
        echo "$file lies in $folder, which has no place among the layers"
        faults=$((faults + 1))
    fi
done < <(find . -name '*.cpp' -o -name '*.h' | sed 's#^\./##')
echo "$checked files checked, $faults out of place"
((faults == 0))
