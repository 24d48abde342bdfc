#!/usr/bin/env bash
# Builds the sanitizer preset and runs every test under AddressSanitizer and UBSan, builds the
# optimised `default` preset with its tests and benchmarks beside them (so a warning that only
# optimised builds raise cannot land) and runs every benchmark binary once for a moment (so a
# benchmark that aborts or reports an error fails), then runs the fuzz targets for a short while
# each (scripts/fuzz.sh, with the sanitizer build's own mutation loop: its targets are built
# already). Each step prints how long it took and the load average at its end.
set -euo pipefail
cd "$(dirname "$0")"
started=$SECONDS
step() {
    local name=$1
    shift
    local t=$SECONDS rc=0
    "$@" || rc=$?
    echo "test.sh: $name took $((SECONDS - t)) s (load $(cut -d' ' -f1-3 /proc/loadavg))"
    return $rc
}
step "the packages" scripts/deps.sh
cmake --preset asan >/dev/null
step "the sanitizer build" cmake --build --preset asan
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The optimised build runs beside the tests, at a lower priority: most of the tests' time is the
# few long replay runs, which leave most processors idle. It is the `default` preset in a folder
# of its own without debug information (which changes no warning and takes a third of the
# compile time), so ./run.sh's build keeps its own. Once built, its benchmark binaries run once
# each (ctest label `bench`), still beside the tests. Its output goes to a file, shown when it
# fails.
cmake --preset default -B build/optimised -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" >/dev/null
mkdir -p build
optimised_log=build/optimised-build.log
optimised_start=$SECONDS
optimised_build() {
    cmake --build build/optimised || return 1
    echo "test.sh: the optimised build took $((SECONDS - optimised_start)) s (load $(cut -d' ' -f1-3 /proc/loadavg))"
    local t=$SECONDS rc=0
    ctest --test-dir build/optimised -L bench --output-on-failure --timeout 120 -j 4 || rc=$?
    echo "test.sh: the benchmark runs took $((SECONDS - t)) s (load $(cut -d' ' -f1-3 /proc/loadavg))"
    return $rc
}
(renice -n 10 -p "$BASHPID" >/dev/null && optimised_build) >"$optimised_log" 2>&1 &
optimised=$!
tests_ok=0
step "the tests" ctest --preset asan "$@" || tests_ok=$?
optimised_ok=0
wait "$optimised" || optimised_ok=$?
grep '^test.sh: ' "$optimised_log" || true
echo "test.sh: the optimised build and its benchmark runs took $((SECONDS - optimised_start)) s beside the tests (load $(cut -d' ' -f1-3 /proc/loadavg))"
if [ "$optimised_ok" -ne 0 ]; then
    tail -n 60 "$optimised_log"
    echo "test.sh: the optimised build or a benchmark run failed (its whole output: $optimised_log)"
fi
if [ "$tests_ok" -ne 0 ] || [ "$optimised_ok" -ne 0 ]; then exit 1; fi
step "the fuzz targets" env FUZZ_ENGINE=driver scripts/fuzz.sh
echo "test.sh: all steps took $((SECONDS - started)) s"
