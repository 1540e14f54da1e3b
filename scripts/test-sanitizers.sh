#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers into build-asan/ (or
# $LUMENFOLD_ASAN_BUILD_DIR) and runs every test there, leak checking included. The end-to-end scenarios
# (label e2e) drive the real program under X and are left to ./scripts/test.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMENFOLD_ASAN_BUILD_DIR:-$root/build-asan}
LUMENFOLD_BUILD_DIR="$build" LUMENFOLD_PRESET=sanitizers "$root/scripts/build.sh"

# Any finding ends the test at once with a stack. Leak reports are suppressed only for allocations made
# inside system libraries (tests/lsan.supp); none of the program's own.
# intercept_tls_get_addr=0: the leak checker's walk over the thread-local storage of dlopen'ed libraries
# (Qt's plugins) reads a stale entry with this compiler's runtime and Debian 12's C library and then
# now and then crashes at exit ("Tracer caught signal 11"); with this it leaves that storage alone.
asan="detect_leaks=1:halt_on_error=1:print_stacktrace=1:intercept_tls_get_addr=0"
asan+=":strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export ASAN_OPTIONS="$asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
cd "$build"
ctest --output-on-failure -j2 -LE e2e
