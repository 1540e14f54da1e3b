#!/usr/bin/env bash
# lumenfold.exe as a file: a program of the Windows GUI subsystem (no console ever opens for it), which
# needs nothing beyond Windows's own DLLs but the Qt DLLs and MinGW runtime laid beside it, and the Qt
# plugins it loads (platform, style, JPEG) there too.
set -uo pipefail
build=${1:?usage: program_file.sh <Windows build folder>}
exe=$build/lumenfold.exe
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
if [[ ! -f $exe ]]; then
    [[ -s $build/skip-reason ]] && { echo "SKIP: $(cat "$build/skip-reason")" >&2; exit 77; }
    echo "SKIP: no $exe (the windows_build test makes it)" >&2
    exit 77
fi
command -v x86_64-w64-mingw32-objdump >/dev/null || { echo "SKIP: no x86_64-w64-mingw32-objdump" >&2; exit 77; }

headers=$(x86_64-w64-mingw32-objdump -p "$exe") || fail "objdump cannot read $exe"
subsystem=$(sed -n 's/^Subsystem[[:space:]]*//p' <<<"$headers")
[[ $subsystem == *"(Windows GUI)"* ]] || fail "subsystem: $subsystem, expected Windows GUI"

# Every DLL it imports, and every DLL those import in turn, is Windows's own or lies beside it.
system_dll='^(kernel32|user32|gdi32|advapi32|ole32|oleaut32|shell32|ws2_32|winmm|uxtheme|dwmapi|imm32|shlwapi|version|netapi32|userenv|mpr|comdlg32|d3d9|d3d11|dxgi|dwrite|uiautomationcore|wtsapi32|setupapi|winspool\.drv|authz|msvcrt|comctl32|rpcrt4|shcore|d2d1|ntdll|api-ms-win-.*)(\.dll)?$'
declare -A seen=()
queue=("$exe" "$build/platforms/qwindows.dll" "$build/styles/qwindowsvistastyle.dll" "$build/imageformats/qjpeg.dll")
while ((${#queue[@]})); do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    [[ -f $file ]] || fail "missing beside the program: ${file#"$build"/}"
    for dll in $(x86_64-w64-mingw32-objdump -p "$file" | awk '/DLL Name:/ {print $3}'); do
        lower=${dll,,}
        [[ $lower =~ $system_dll ]] && continue
        [[ -n ${seen[$lower]:-} ]] && continue
        seen[$lower]=1
        queue+=("$build/$dll")
    done
done
echo "beside the program: ${!seen[*]}"
for needed in qt6core.dll qt6gui.dll qt6widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    [[ -n ${seen[$needed]:-} ]] || fail "$needed is not among what the program loads: ${!seen[*]}"
done
echo "passed"
