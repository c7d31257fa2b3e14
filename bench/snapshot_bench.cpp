// The full snapshot of the calculation window on the desktop host: the client area of five
// dies rendered from its widgets, encoded as a BMP file and written to the data folder.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <string>

#include "app/program.h"
#include "bench/bench_inputs.h"
#include "platform/qt/qt_host.h"
#include "ui/calculator/command_launcher.h"

namespace {

// The program on the offscreen Qt host with its calculation window exposed and the panel's
// first timer run, so that nothing changes the windows any more while Print is measured. The
// calculation shows five valid dies under a name of its own, so Print asks for no title, and
// snapshots are opened in no program.
bool PrepareFiveDieSnapshot(qt_host::QtHost& host, app::Program& program) {
    ui::TCompact1& calculation = program.Compact1();
    program.Application().Dispatch([&] { calculation.Show(); });
    if (!QTest::qWaitForWindowExposed(host.WindowOf(calculation))) {
        return false;
    }
    ui::TAdjForm& panel = program.AdjForm();
    if (!QTest::qWaitFor(
            [&] { return program.Values().PanelActivated && !panel.Timer1->Enabled(); }, 20000)) {
        return false;
    }
    bench::EnterFiveValidDies(calculation);
    calculation.Timer1Timer();
    panel.RadioButton5Click();
    calculation.SetCaption("Cable 7");
    program.Values().UsePaintViewer = false;
    return program.Values().DieCount == core::kDieCount && calculation.DCR4_5->Text() != "" &&
           host.WindowOf(calculation)->width() > 1000;
}

void BM_FullSnapshotFiveDies(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const bench::TemporaryDataFolder folder;
    if (!folder.Made()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    qt_host::QtHost host;
    bench::FixedSystem system;
    app::Program program(host, system, folder.Path());
    if (!PrepareFiveDieSnapshot(host, program)) {
        state.SkipWithError("the five-die calculation window was not ready");
        return;
    }
    const std::string file = ui::SnapshotFile(program.Values());
    for (auto _ : state) {
        program.AdjForm().PrintButtonClick();
    }
    const QImage written = QImageReader(QString::fromStdString(file), "bmp").read();
    if (written.size() != host.WindowOf(program.Compact1())->size() ||
        program.TitleForm().Visible()) {
        state.SkipWithError("the snapshot was not written as the window shows it");
        return;
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_FullSnapshotFiveDies)->Unit(benchmark::kMillisecond);

}  // namespace
