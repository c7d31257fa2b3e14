#!/usr/bin/env bash
# Compares the calculator's time to its first shown window with that of the smallest Qt 6
# Widgets program (bench/startup/yardstick.cpp) on the X display of DISPLAY. Builds both and
# the timing tool first_window in an optimised build (build/bench, or CR_BENCH_BUILD_DIR),
# runs each once to warm up, then ten pairs in turn, and prints both medians, their ratio and
# the calculator's median resident memory.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

needs_x_server() {
    echo "bench/startup.sh needs an X server on DISPLAY (${DISPLAY:-not set}). Without a" \
        "desktop, run it under Xvfb:" >&2
    echo "  xvfb-run -a -s \"-screen 0 1280x1024x24\" bench/startup.sh" >&2
    exit 2
}

if [ -z "${DISPLAY:-}" ]; then
    needs_x_server
fi

build="${CR_BENCH_BUILD_DIR:-build/bench}"
case "$build" in
/*) ;;
*) build="$root/$build" ;;
esac

echo "Building the calculator, the yardstick and first_window in $build (Release) ..."
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCR_BENCHMARKS=ON \
    -DCR_TESTS=OFF >/dev/null
cmake --build "$build" --target compacting-ratio startup_yardstick first_window

calculator="$build/app/compacting-ratio"
yardstick="$build/bench/startup/startup_yardstick"
first_window="$build/bench/startup/first_window"

# Both programs start with the same empty HOME and runtime folder: the copy of the calculator
# that the user may have open listens in the user's own runtime folder, so it is not found and
# not handed the start, and neither program reads the user's Qt settings. The calculator takes
# its data folder from the user database, not from HOME: it still starts with the user's working
# calculation, and writes and at its end removes its UGuide.BAT there. Both run on X11 whatever
# the session prefers.
home="$(mktemp -d)"
runtime="$(mktemp -d)"
trap 'rm -rf "$home" "$runtime"' EXIT
chmod 0700 "$runtime"

# One run of a program through first_window; prints "ms=<ms> rss_kib=<KiB>". A failed run ends
# the script with first_window's status (2: no X server).
run() {
    local status=0
    HOME="$home" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb "$first_window" "$1" || status=$?
    if [ "$status" -eq 2 ]; then
        needs_x_server
    elif [ "$status" -ne 0 ]; then
        exit "$status"
    fi
}

# The median of numbers on standard input, one a line.
median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The value of KEY in a line "ms=<ms> rss_kib=<KiB>".
field() {
    tr ' ' '\n' <<<"$2" | sed -n "s/^$1=//p"
}

echo "Warming up ..."
line="$(run "$calculator")"
echo "     calculator: $line"
line="$(run "$yardstick")"
echo "     yardstick:  $line"

pairs=10
echo "$pairs runs each, in turn ..."
calculator_ms=()
calculator_kib=()
yardstick_ms=()
for i in $(seq 1 "$pairs"); do
    line="$(run "$calculator")"
    calculator_ms+=("$(field ms "$line")")
    calculator_kib+=("$(field rss_kib "$line")")
    printf '  %2d calculator: %s\n' "$i" "$line"
    line="$(run "$yardstick")"
    yardstick_ms+=("$(field ms "$line")")
    printf '  %2d yardstick:  %s\n' "$i" "$line"
done

calculator_median="$(printf '%s\n' "${calculator_ms[@]}" | median)"
yardstick_median="$(printf '%s\n' "${yardstick_ms[@]}" | median)"
kib_median="$(printf '%s\n' "${calculator_kib[@]}" | median)"
awk -v c="$calculator_median" -v y="$yardstick_median" -v k="$kib_median" -v n="$pairs" 'BEGIN {
    printf "Median time to the first window over %d runs each:\n", n
    printf "  calculator: %.2f ms\n", c
    printf "  yardstick:  %.2f ms\n", y
    printf "  ratio (calculator / yardstick): %.2f\n", c / y
    printf "Calculator median resident memory: %.1f MiB\n", k / 1024
}'
