#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_inputs.h"
#include "conductor/conductor_checks.h"

namespace {

// One check of the five valid dies, with a measured resistance so that every check runs.
void BM_ConductorChecksFiveDies(benchmark::State& state) {
    const std::vector<conductor::Die> dies = conductor::ValidDies(bench::kFiveValidDies);
    conductor::Settings settings;
    settings.measured = conductor::MeasuredResistance{0.19, 30};
    for (auto _ : state) {
        benchmark::DoNotOptimize(conductor::CheckConductor(dies, settings));
    }
}
BENCHMARK(BM_ConductorChecksFiveDies);

}  // namespace
