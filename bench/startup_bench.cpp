// Start-up: building the program's windows and showing the calculation window until the
// offscreen platform has exposed it.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QTest>

#include "app/program.h"
#include "bench/bench_inputs.h"
#include "platform/qt/qt_host.h"

namespace {

void BM_StartUpToFirstShownWindow(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const bench::TemporaryDataFolder folder;
    if (!folder.Made()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    qt_host::QtHost host;
    bench::FixedSystem system;
    for (auto _ : state) {
        app::Program program(host, system, folder.Path());
        program.Application().Dispatch([&] { program.Compact1().Show(); });
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(host.WindowOf(program.Compact1())));
    }
}
BENCHMARK(BM_StartUpToFirstShownWindow)->Unit(benchmark::kMillisecond);

}  // namespace
