#!/usr/bin/env bash
# Checks the formatting, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# and warnings as errors, and runs every test headless (the desktop tests use Qt's offscreen
# platform), every benchmark once and the fuzz targets. Everything, tests included, is also
# built optimised with warnings as errors, since the optimiser finds warnings of its own; the
# core tests run there too, and the package tests pack that build. The fuzz targets run first,
# so the output ends with CTest's summary.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"

cr_ensure_packages "${CR_BUILD_PACKAGES[@]}" "${CR_TEST_PACKAGES[@]}" "${CR_FUZZ_PACKAGES[@]}"

echo "Checking the formatting ..."
(cd "$root" && find app bench cli core doc fuzz platform tests ui -name '*.cpp' -o -name '*.h' |
    sort | xargs clang-format --dry-run -Werror)

# The fuzz targets in build/fuzz: every corpus file, then ten seconds of fuzzing each.
"$root/scripts/fuzz.sh" --regression

echo "Building the tests in build/test (sanitizers on, warnings as errors) ..."
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCR_SANITIZE=ON \
    -DCR_WERROR=ON -DCR_TESTS=ON -DCR_BENCHMARKS=ON \
    -DCR_PACKAGE_BUILD="$root/build/release-check" >/dev/null
cmake --build "$root/build/test"

echo "Building everything optimised in build/release-check (warnings as errors) ..."
cmake -S "$root" -B "$root/build/release-check" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCR_WERROR=ON -DCR_TESTS=ON -DCR_BENCHMARKS=ON >/dev/null
cmake --build "$root/build/release-check"
echo "Running the core tests of the optimised build ..."
"$root/build/release-check/tests/core/core_tests" --gtest_brief=1

echo "Running the tests ..."
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$root/build/test" --output-on-failure -j "$(nproc)"
