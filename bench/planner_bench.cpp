#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "conductor/iec60228_table.h"
#include "conductor/material.h"
#include "conductor/planner.h"

namespace {

namespace cc = conductor;

constexpr double kLeastSize = 10;
constexpr double kLargestSize = 1000;
// A plausible finished diameter: the least metal at a 2 % margin, compacted to a fill of 0.92.
constexpr double kMargin = 0.02;
constexpr double kTargetFill = 0.92;

// The catalogue's diameter of a size: the least metal at the margin at the fill, to 0.01 mm.
double PlausibleDiameter(const cc::Iec60228Row& row, cc::Material material) {
    const cc::PlanRequest defaults;
    const double least = *cc::Resistivity20(material, &row) * defaults.settings.k /
                         *cc::MaxResistance(row, material) / (1 - kMargin);
    return std::round(std::sqrt(least / kTargetFill * 4 / std::numbers::pi) * 100) / 100;
}

const char* WireSizesName(cc::WireSizes sizes) {
    switch (sizes) {
        case cc::WireSizes::One:
            return "one";
        case cc::WireSizes::AtMostTwo:
            return "two";
        case cc::WireSizes::Any:
            break;
    }
    return "any";
}

// Every IEC 60228 size from 10 to 1000 mm² in copper and aluminium, with and without a target
// diameter, with one wire size, at most two and any: each its own benchmark.
void RegisterRequestTable() {
    for (const cc::Material material : {cc::Material::Copper, cc::Material::Aluminium}) {
        for (const cc::Iec60228Row& row : cc::Iec60228Class2()) {
            if (row.nominal_mm2 < kLeastSize || row.nominal_mm2 > kLargestSize ||
                !cc::MaxResistance(row, material)) {
                continue;
            }
            for (const bool targeted : {false, true}) {
                for (const cc::WireSizes sizes :
                     {cc::WireSizes::One, cc::WireSizes::AtMostTwo, cc::WireSizes::Any}) {
                    cc::PlanRequest request;
                    request.settings.material = material;
                    request.settings.nominal = std::string(row.nominal);
                    request.wire_sizes = sizes;
                    if (targeted) {
                        const double mm = PlausibleDiameter(row, material);
                        request.target_diameter = cc::DiameterBand{mm, mm};
                    }
                    const std::string name = std::string("BM_PlannerTable/") +
                                             (material == cc::Material::Copper ? "cu/" : "al/") +
                                             std::string(row.nominal) +
                                             (targeted ? "/target/" : "/free/") +
                                             WireSizesName(sizes);
                    benchmark::RegisterBenchmark(name.c_str(), [request](benchmark::State& state) {
                        for (auto _ : state) {
                            benchmark::DoNotOptimize(cc::PlanChain(request));
                        }
                    })->Unit(benchmark::kMillisecond);
                }
            }
        }
    }
}

[[maybe_unused]] const bool kTableRegistered = (RegisterRequestTable(), true);

// 630 mm² copper takes five dies (1+6+12+18+24+30); each layer any of 20 stock diameters.
void BM_PlannerTwentyWiresFiveLayers(benchmark::State& state) {
    cc::PlanRequest request;
    request.settings.nominal = "630";
    request.wires = cc::WireChoice::Stock;
    for (int step = 0; step < 20; ++step) {
        request.wire_list_mm.push_back(2.60 + 0.05 * step);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(cc::PlanChain(request));
    }
}
BENCHMARK(BM_PlannerTwentyWiresFiveLayers)->Unit(benchmark::kMillisecond);

// 1000 mm² copper, five dies, each any wire from 0.50 to 5.00 mm on a step of 0.005 mm.
void BM_PlannerFineWireStep(benchmark::State& state) {
    cc::PlanRequest request;
    request.settings.nominal = "1000";
    request.wire_step_mm = 0.005;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cc::PlanChain(request));
    }
}
BENCHMARK(BM_PlannerFineWireStep)->Unit(benchmark::kMillisecond);

}  // namespace
