#!/usr/bin/env bash
# Runs one Windows QtTest program under Wine: bash unit.sh <Windows build folder> <test name>.
# Under Wine a QtTest program prints nothing to a redirected output: its report comes through -o FILE,txt,
# its verdict through the exit status.
source "$(dirname "$0")/lib.sh"
name=${2:?usage: unit.sh <Windows build folder> <test name>}
w_begin
[[ -f $WINBUILD/$name.exe ]] || fail "no $name.exe in $WINBUILD"
status=0
(cd "$WORK" && timeout 300 wine "$WINBUILD/$name.exe" -o report.txt,txt) >>"$WORK/app.log" 2>&1 || status=$?
[[ -f $WORK/report.txt ]] && cat "$WORK/report.txt"
[[ -f $WORK/report.txt ]] || fail "$name wrote no report (status $status)"
check_eq "$status" 0 "exit status of $name"
