#!/usr/bin/env bash
# Fails when a C++ file of the program, its tests or its tools differs from .clang-format's layout, and
# names each one. `clang-format -i FILE` puts a file right.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
files=()
while IFS= read -r file; do
    [[ -f $file ]] && files+=("$file")
done < <(git ls-files --cached --others --exclude-standard -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
    'tools/*.cpp' 'tools/*.h' | sort -u)
clang-format --dry-run -Werror "${files[@]}"
echo "${#files[@]} files formatted as .clang-format says"
