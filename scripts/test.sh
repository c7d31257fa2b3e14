#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# headless (the desktop tests use Qt's offscreen platform).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"

cr_ensure_packages "${CR_BUILD_PACKAGES[@]}" "${CR_TEST_PACKAGES[@]}"

echo "Building the tests in build/test (sanitizers on) ..."
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCR_SANITIZE=ON \
    -DCR_TESTS=ON -DCR_BENCHMARKS=ON >/dev/null
cmake --build "$root/build/test"

echo "Running the tests ..."
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/leak-suppressions.txt}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$root/build/test" --output-on-failure -j "$(nproc)"
