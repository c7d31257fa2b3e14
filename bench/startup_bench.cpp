// Start-up: building the program's windows and showing the calculation window until the
// offscreen platform has exposed it, with the hidden windows built later or at once.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QTest>

#include "app/program.h"
#include "bench/bench_inputs.h"
#include "platform/qt/qt_host.h"

namespace {

// The hidden windows are built when first shown, or (at once) while the program starts.
void StartUpToFirstShownWindow(benchmark::State& state, qt_host::WindowBuilding building) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const bench::TemporaryDataFolder folder;
    if (!folder.Made()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    qt_host::QtHost host(building);
    bench::FixedSystem system;
    for (auto _ : state) {
        app::Program program(host, system, folder.Path());
        program.Application().Dispatch([&] { program.Compact1().Show(); });
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(host.WindowOf(program.Compact1())));
    }
}

void BM_StartUpToFirstShownWindow(benchmark::State& state) {
    StartUpToFirstShownWindow(state, qt_host::WindowBuilding::WhenFirstNeeded);
}
BENCHMARK(BM_StartUpToFirstShownWindow)->Unit(benchmark::kMillisecond);

void BM_StartUpBuildingEveryWindowAtOnce(benchmark::State& state) {
    StartUpToFirstShownWindow(state, qt_host::WindowBuilding::AtOnce);
}
BENCHMARK(BM_StartUpBuildingEveryWindowAtOnce)->Unit(benchmark::kMillisecond);

}  // namespace
