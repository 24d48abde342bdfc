#!/usr/bin/env bash
# Builds the sanitizer preset and runs every test under AddressSanitizer and UBSan, builds the
# optimised `default` preset with its tests (so a warning that only optimised builds raise cannot
# land), then runs the fuzz targets for a short while each (scripts/fuzz.sh). Each step prints
# how long it took and the load average at its end.
set -euo pipefail
cd "$(dirname "$0")"
started=$SECONDS
step() {
    local name=$1
    shift
    local t=$SECONDS
    "$@"
    echo "test.sh: $name took $((SECONDS - t)) s (load $(cut -d' ' -f1-3 /proc/loadavg))"
}
step "the packages" scripts/deps.sh
cmake --preset asan >/dev/null
step "the sanitizer build" cmake --build --preset asan
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
step "the tests" ctest --preset asan "$@"
cmake --preset default >/dev/null
step "the optimised build" cmake --build --preset default
step "the fuzz targets" scripts/fuzz.sh
echo "test.sh: all steps took $((SECONDS - started)) s"
