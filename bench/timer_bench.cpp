// One run of the calculation window's timer with five valid dies: reading the fields, the
// calculation and writing the results into the window.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/program.h"
#include "bench/bench_inputs.h"
#include "platform/headless/headless_host.h"

namespace {

void BM_Timer1TimerFiveValidDies(benchmark::State& state) {
    headless::HeadlessHost host;
    bench::FixedSystem system;
    app::Program program(host, system, std::filesystem::temp_directory_path().string());
    ui::TCompact1& window = program.Compact1();
    bench::EnterFiveValidDies(window);
    for (auto _ : state) {
        window.Timer1Timer();
    }
    benchmark::DoNotOptimize(window.cr5->Text());
}
BENCHMARK(BM_Timer1TimerFiveValidDies);

}  // namespace
