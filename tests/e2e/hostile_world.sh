#!/usr/bin/env bash
# Hostile worlds (hostile_world.py): the program started among files and folders drawn at random from a
# seed and pushed around by another X client, its invariants checked after every step; and the faults
# such worlds once found, each as a fixed case. LUMENFOLD_HOSTILE_WORLDS=N runs N worlds,
# LUMENFOLD_HOSTILE_SEED=N replays one; the other variables are described in hostile_world.py.
source "$(dirname "$0")/lib.sh"
for tool in /usr/bin/python3 xclip unshare setpriv; do
    command -v "$tool" >/dev/null || { e2e_log "SKIP: missing $tool (see scripts/packages.txt)"; exit 77; }
done
# Debian's own Python, which has python3-xlib (a python3 earlier in PATH may not).
# Read-only paths are bound in a private mount namespace and device nodes made with mknod: root only.
if [[ $(id -u) -ne 0 ]]; then
    e2e_log "SKIP: needs root (mount namespaces, mknod)"
    exit 77
fi
# The worlds play the window manager themselves (a fake one with absurd frames, or none): under a real
# one they would find the program's frames, not its windows, among the root window's children.
if [[ $E2E_WM != none ]]; then
    e2e_log "the worlds run on a bare X server: unset LUMENFOLD_E2E_WM (it is '$E2E_WM')"
    exit 2
fi
e2e_begin
/usr/bin/python3 "$(dirname "$0")/hostile_world.py" "$LUMENFOLD" "$WORK"
