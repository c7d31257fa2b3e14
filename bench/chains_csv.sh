#!/usr/bin/env bash
# Times crcalc on 100,000 chains read with --input and written with --csv against
# bench/chains_awk.awk on the same file. Builds crcalc in an optimised build (build/bench, or
# CR_BENCH_BUILD_DIR), makes the file in that build, runs each command once to warm up, then
# five times each in turn, and prints the median seconds of each and their ratio.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${CR_BENCH_BUILD_DIR:-build/bench}"
case "$build" in
/*) ;;
*) build="$root/$build" ;;
esac
rows="${CR_BENCH_CHAINS:-100000}"

echo "Building crcalc in $build (Release) ..."
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCR_TESTS=OFF >/dev/null
cmake --build "$build" --target crcalc >/dev/null
crcalc="$build/cli/crcalc"

# Chains of two to five dies, with a few numbers varied from row to row.
chains="$build/chains.csv"
awk -v rows="$rows" 'BEGIN {
    print "bore1,wire1,count1,bore2,wire2,count2,bore3,wire3,count3,bore4,wire4,count4,bore5,wire5,count5"
    for (row = 0; row < rows; row++) {
        dies = 2 + row % 4
        wire = 2.2 + (row % 7) * 0.05
        line = sprintf("%.3f,%.2f,7", 3 * wire - 0.3, wire)
        core = 3 * wire
        for (die = 2; die <= 5; die++) {
            if (die <= dies) {
                core += 2 * wire
                line = line sprintf(",%.3f,%.2f,%d", core - 0.4, wire, 6 * (die - 1) + 6)
            } else {
                line = line ",,,"
            }
        }
        print line
    }
}' >"$chains"

# seconds COMMAND...: the wall time of one run, its output thrown away.
seconds() {
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    echo "$end - $start" | bc
}

median() {
    sort -n | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'
}

commands=(
    "calc:$crcalc calc --csv --input $chains"
    "conductor:$crcalc conductor --csv --input $chains"
    "awk:awk -f $root/bench/chains_awk.awk $chains"
)
declare -A times
for entry in "${commands[@]}"; do
    read -r -a command <<<"${entry#*:}"
    "${command[@]}" >/dev/null
done
for run in 1 2 3 4 5; do
    for entry in "${commands[@]}"; do
        read -r -a command <<<"${entry#*:}"
        times[${entry%%:*}]+="$(seconds "${command[@]}") "
    done
done
awk_median=$(tr ' ' '\n' <<<"${times[awk]}" | grep . | median)
for name in calc conductor awk; do
    value=$(tr ' ' '\n' <<<"${times[$name]}" | grep . | median)
    printf '%-10s %s s (%s times awk)\n' "$name" "$value" "$(echo "scale=2; $value / $awk_median" | bc)"
done
