#!/usr/bin/env bash
# Builds the sanitizer preset and runs every test under AddressSanitizer and UBSan, builds the
# optimised `default` preset with its tests (so a warning that only optimised builds raise cannot
# land), then runs the fuzz targets for a short while each (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --preset asan "$@"
cmake --preset default >/dev/null
cmake --build --preset default
scripts/fuzz.sh
