#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz/) and, for each, replays the saved crashing inputs and the
# seed corpus, then fuzzes it for a while from the seeds. With clang and libFuzzer the `fuzz`
# preset is used; without them the sanitizer preset's targets run our own mutation loop.
#
# A crash fails the script; the crashing input is saved under build/fuzz-crashes/TARGET/ and
# its path printed. Copy it to tests/fuzz/regressions/TARGET/ to keep it replayed.
#
#   FUZZ_SECONDS=20      fuzzing time per target (0: replay only)
#   FUZZ_TARGETS="a b"   only these targets (names as in tests/fuzz/CMakeLists.txt)
#   FUZZ_SEED=N          the mutation seed (printed; random when unset)
#   FUZZ_BUILD_JOBS=N    build job count (ninja's default when unset)
#   FUZZ_JOBS=N          targets fuzzed at once (the number of processors when unset)
#   FUZZ_ENGINE=driver   use the sanitizer build's mutation loop even where libFuzzer exists
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=${FUZZ_SECONDS:-20}
seed=${FUZZ_SEED:-$(( (RANDOM << 15) | RANDOM ))}
targets=${FUZZ_TARGETS:-"scene settings graph input_script xml_sheet json_sheet save_files dispatcher device_record"}
jobs=()
if [ -n "${FUZZ_BUILD_JOBS:-}" ]; then jobs=(-j "$FUZZ_BUILD_JOBS"); fi

have_libfuzzer() {
    command -v clang++ >/dev/null 2>&1 || return 1
    local probe
    probe=$(mktemp -d)
    printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/p.cpp"
    local ok=1
    clang++ -fsanitize=fuzzer,address "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1 && ok=0
    rm -rf "$probe"
    return $ok
}

if [ "${FUZZ_ENGINE:-}" != driver ] && have_libfuzzer; then
    preset=fuzz
    engine=libfuzzer
else
    preset=asan
    engine=driver
    echo "fuzz: using the sanitizer build's own mutation loop (FUZZ_ENGINE=driver, or no clang with libFuzzer)"
fi

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" "${jobs[@]}" --target fuzz_targets

bin="$root/build/$preset/tests/fuzz"
work="$root/build/$preset/fuzz-run"
crashes="$root/build/fuzz-crashes"
rm -rf "$work"
mkdir -p "$work" "$crashes"
export MORVANE_FUZZ_TMP="$work/tmp"
mkdir -p "$MORVANE_FUZZ_TMP"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

echo "fuzz: $engine, $seconds s per target, seed $seed"
failed=()

# Each saved crashing input and seed once, alone, so a failure names its file.
replay() {
    local t=$1 f
    for f in "$root/tests/fuzz/regressions/$t"/* "$root/tests/fuzz/corpus/$t"/*; do
        [ -f "$f" ] || continue
        if ! timeout 120 "$bin/fuzz_$t" -timeout=60 -artifact_prefix="$work/replay-" "$f" >"$work/$t-replay.log" 2>&1; then
            tail -n 30 "$work/$t-replay.log"
            echo "fuzz: $t crashes on ${f#"$root"/}"
            return 1
        fi
    done
}

fuzz_one() {
    local t=$1
    local out="$crashes/$t"
    mkdir -p "$out" "$work/corpus/$t"
    cp "$root/tests/fuzz/corpus/$t"/* "$work/corpus/$t"/
    touch "$work/$t.start"
    local args=(-max_total_time="$seconds" -seed="$seed" -timeout=10 -artifact_prefix="$out/"
        -dict="$root/tests/fuzz/tokens.dict")
    if ! timeout $((seconds + 120)) "$bin/fuzz_$t" "${args[@]}" "$work/corpus/$t" >"$work/$t.log" 2>&1; then
        tail -n 40 "$work/$t.log"
        echo "fuzz: $t crashed; the input is saved as:"
        find "$out" -type f -newer "$work/$t.start" | sed 's/^/  /'
        return 1
    fi
    grep -E "^(Done|fuzz: [0-9]+ mutated)" "$work/$t.log" | tail -n 1 | sed "s/^\(fuzz: \)\{0,1\}/fuzz: $t: /"
}

# One target: its replays, then its fuzzing; its output goes to $work/$t.out.
run_target() {
    local t=$1
    if ! replay "$t" || { [ "$seconds" != 0 ] && ! fuzz_one "$t"; }; then
        return 1
    fi
}

# The targets run side by side (each is one process on one core), at most FUZZ_JOBS at a time;
# their outputs are printed in target order once all have finished.
parallel=${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 1)}
running=0
for t in $targets; do
    ( if run_target "$t" >"$work/$t.out" 2>&1; then touch "$work/$t.ok"; fi ) &
    running=$((running + 1))
    if [ "$running" -ge "$parallel" ]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait || true
for t in $targets; do
    cat "$work/$t.out"
    [ -f "$work/$t.ok" ] || failed+=("$t")
done

rm -rf "$MORVANE_FUZZ_TMP"
count=$(wc -w <<<"$targets")
if [ "${#failed[@]}" -gt 0 ]; then
    echo "fuzz: FAILED: ${failed[*]}"
    echo "fuzz: $((count - ${#failed[@]})) passed, ${#failed[@]} failed"
    exit 1
fi
echo "fuzz: every target passed"
echo "fuzz: $count passed, 0 failed"
