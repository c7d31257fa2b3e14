/*
 * Times the bare die chain calculation, with no window or host around it, for filled and for blank
 * inputs.
 */
#include <benchmark/benchmark.h>

#include "bench/bench_inputs.h"
#include "core/die_chain.h"

namespace {

void BM_DieChainFiveValidDies(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            core::CalculateDieChain(bench::kFiveValidDies, core::kPiValue, '.'));
    }
}
BENCHMARK(BM_DieChainFiveValidDies);

void BM_DieChainAllEmpty(benchmark::State& state) {
    // Value-initialised, so no die carries a bore, wire or count text.
    const core::ChainInputs empty{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::CalculateDieChain(empty, core::kPiValue, '.'));
    }
}
BENCHMARK(BM_DieChainAllEmpty);

}  // namespace
