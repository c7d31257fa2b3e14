#include <benchmark/benchmark.h>

#include "core/die_chain.h"

namespace {

// Five valid dies: every result field and every DCR field is written.
const core::ChainInputs kFiveValidDies = {{
    {"10", "2.5", "12"},
    {"11", "2.5", "6"},
    {"12", "2.5", "6"},
    {"13", "2.5", "6"},
    {"14", "2.5", "6"},
}};

void BM_DieChainFiveValidDies(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::CalculateDieChain(kFiveValidDies, core::kPiValue, '.'));
    }
}
BENCHMARK(BM_DieChainFiveValidDies);

void BM_DieChainAllEmpty(benchmark::State& state) {
    const core::ChainInputs empty{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::CalculateDieChain(empty, core::kPiValue, '.'));
    }
}
BENCHMARK(BM_DieChainAllEmpty);

}  // namespace
