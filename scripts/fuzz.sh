#!/usr/bin/env bash
# Builds the libFuzzer targets of the core library and the operating system layer's readers with
# clang in build/fuzz and fuzzes each.
#   scripts/fuzz.sh [SECONDS]     each target for SECONDS (default 60), seeded from its corpus
#                                 folder fuzz/corpus/<target>, which keeps every new input found,
#                                 a crashing one included: the regression replays it from then on
#   scripts/fuzz.sh --regression  every corpus file once, then each target for 10 seconds on a
#                                 scratch copy of its corpus (the test command's run)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"

build="$root/build/fuzz"
# Long enough inputs that a run taking more than linear time in its input shows as a timeout;
# a linear run over them takes milliseconds.
limits=(-max_len=65536 -timeout=20)

build_targets() {
    cr_ensure_packages cmake ninja-build "${CR_FUZZ_PACKAGES[@]}"
    echo "Building the fuzz targets in build/fuzz (clang, libFuzzer, sanitizers on) ..."
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCR_FUZZ=ON >/dev/null
    cmake --build "$build"
}

targets() {
    local corpus
    for corpus in "$root"/fuzz/corpus/*/; do
        basename "$corpus"
    done
}

# run_logged NAME COMMAND...: runs a fuzz target with its output in build/fuzz/logs/NAME.log;
# prints the last line, or the end of the log and fails when the target found something.
run_logged() {
    local log="$build/logs/$1.log"
    shift
    mkdir -p "$build/logs"
    if "$@" >"$log" 2>&1; then
        tail -n 1 "$log"
        return 0
    fi
    tail -n 40 "$log" >&2
    echo "The fuzz target failed; its input is named above, its whole output is in $log" >&2
    return 1
}

# fuzz_target NAME SECONDS CORPUS_FOLDER FINDINGS_FOLDER [MORE_CORPUS_FOLDERS]: new inputs go
# to the first corpus folder, a crashing one to the findings folder.
fuzz_target() {
    local name="$1" seconds="$2" corpus="$3" findings="$4"
    shift 4
    mkdir -p "$corpus" "$findings"
    echo "Fuzzing $name for $seconds s ..."
    run_logged "$name" "$build/fuzz/${name}_fuzz" "${limits[@]}" -max_total_time="$seconds" \
        -artifact_prefix="$findings/" "$corpus" "$@"
}

# Every corpus file once, then a short run per target; nothing is added to fuzz/corpus.
run_regression() {
    local name
    for name in $(targets); do
        echo "Replaying the corpus of $name ..."
        run_logged "$name" "$build/fuzz/${name}_fuzz" "${limits[@]}" -runs=0 \
            "$root/fuzz/corpus/$name"
    done
    for name in $(targets); do
        rm -rf "$build/scratch/$name"
        fuzz_target "$name" 10 "$build/scratch/$name" "$build/findings/$name" \
            "$root/fuzz/corpus/$name"
    done
}

run_fuzzing() {
    local seconds="$1" name
    for name in $(targets); do
        fuzz_target "$name" "$seconds" "$root/fuzz/corpus/$name" "$root/fuzz/corpus/$name"
    done
}

build_targets
if [ "${1:-}" = "--regression" ]; then
    run_regression
else
    run_fuzzing "${1:-60}"
fi
