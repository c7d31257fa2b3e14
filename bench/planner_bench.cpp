#include <benchmark/benchmark.h>

#include <vector>

#include "conductor/planner.h"

namespace {

// 630 mm² copper takes five dies (1+6+12+18+24+30); each layer any of 20 stock diameters.
void BM_PlannerTwentyWiresFiveLayers(benchmark::State& state) {
    conductor::PlanRequest request;
    request.settings.nominal = "630";
    request.wires = conductor::WireChoice::Stock;
    for (int step = 0; step < 20; ++step) {
        request.wire_list_mm.push_back(2.60 + 0.05 * step);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(conductor::PlanChain(request));
    }
}
BENCHMARK(BM_PlannerTwentyWiresFiveLayers)->Unit(benchmark::kMillisecond);

// 95 mm² copper, each of its two dies any wire from 0.50 to 5.00 mm on the 0.01 step.
void BM_PlannerWireRangeTwoDies(benchmark::State& state) {
    conductor::PlanRequest request;
    request.settings.nominal = "95";
    for (auto _ : state) {
        benchmark::DoNotOptimize(conductor::PlanChain(request));
    }
}
BENCHMARK(BM_PlannerWireRangeTwoDies)->Unit(benchmark::kMillisecond);

}  // namespace
