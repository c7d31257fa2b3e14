// Storing the calculation: the comparison of the window with its file when nothing changed,
// a full save of a changed calculation, and a start-up that restores five dies.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QTest>
#include <optional>
#include <string>

#include "app/program.h"
#include "bench/bench_inputs.h"
#include "core/calculation_file.h"
#include "platform/headless/headless_host.h"
#include "platform/qt/qt_host.h"

namespace {

// The program on the headless host, its calculation window activated (so the working
// calculation is restored and the shared line list exists) and showing five dies.
class StorageBench {
  public:
    explicit StorageBench(const std::string& folder) : program_(host_, system_, folder) {
        program_.Application().Dispatch([&] { program_.Compact1().Show(); });
        bench::EnterFiveValidDies(program_.Compact1());
        program_.Compact1().Timer1Timer();
        program_.Values().DieCount = core::kDieCount;
    }
    app::Program& Program() { return program_; }
    std::string WorkingFile() { return system_.ReadWholeFile(program_.Values().CurrentFile); }
    // Save Calc. on the unnamed calculation: its file is the working file, no question.
    void SaveCalc() {
        program_.AdjForm().SaveButtonClick();
        // Every save traces its comparison in the log; emptied so that it does not grow
        // through the run.
        program_.LogForm().LogMemo->Clear();
    }

  private:
    headless::HeadlessHost host_;
    bench::FixedSystem system_;
    app::Program program_;
};

void BM_SaveIfChangedEqualFile(benchmark::State& state) {
    const bench::TemporaryDataFolder folder;
    if (!folder.Made()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    StorageBench bench(folder.Path());
    bench.SaveCalc();  // the file now equals the window
    const std::string saved = bench.WorkingFile();
    for (auto _ : state) {
        bench.SaveCalc();
    }
    if (bench.WorkingFile() != saved || saved.find("NDIES: 5\r\n") != 0) {
        state.SkipWithError("the equal file was not left as it was");
    }
}
BENCHMARK(BM_SaveIfChangedEqualFile);

void BM_SaveChangedCalculation(benchmark::State& state) {
    const bench::TemporaryDataFolder folder;
    if (!folder.Made()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    StorageBench bench(folder.Path());
    toolkit::Edit& bore = *bench.Program().Compact1().bd5;
    const std::string texts[2] = {"14.5", bench::kFiveValidDies[4].bore};
    int round = 0;
    for (auto _ : state) {
        bore.SetText(texts[round++ % 2]);
        bench.SaveCalc();
    }
    core::LineList lines;
    lines.SetBytes(bench.WorkingFile());
    if (lines.Count() != 1 + core::kCalculationFieldCount ||
        lines.Get(1 + core::bd5) != bore.Text()) {
        state.SkipWithError("the changed calculation was not saved");
    }
}
BENCHMARK(BM_SaveChangedCalculation);

// The working file of five dies with every field filled: inputs, results and differentials.
std::string FiveDiesWorkingFile() {
    core::FieldTexts fields;
    for (int die = 0; die < core::kDieCount; ++die) {
        fields[core::kDieFields[die].bore] = bench::kFiveValidDies[die].bore;
        fields[core::kDieFields[die].wire] = bench::kFiveValidDies[die].wire;
        fields[core::kDieFields[die].count] = bench::kFiveValidDies[die].count;
    }
    for (const core::FieldOperation& operation :
         core::CalculateDieChain(bench::kFiveValidDies, core::kPiValue, '.')) {
        if (operation.kind == core::FieldOperation::Kind::SetText) {
            fields[operation.field] = operation.text;
        }
    }
    core::LineList lines;
    core::FillCalculationFile(lines, core::kDieCount, fields);
    return lines.Bytes();
}

// From building the windows until the offscreen platform has exposed the calculation window;
// its first activation restores the five dies from the working file.
void BM_StartUpWithRestoredFiveDies(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const bench::TemporaryDataFolder folder;
    if (!folder.Made()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string working = FiveDiesWorkingFile();
    if (working.find("\r\n\r\n") != std::string::npos) {
        state.SkipWithError("a field of the working file is empty");
        return;
    }
    qt_host::QtHost host;
    bench::FixedSystem system;
    system.ReplaceWholeFile(folder.Path() + "Current.DAT", working, os::kOwnFile);
    std::optional<app::Program> program;
    for (auto _ : state) {
        program.emplace(host, system, folder.Path());
        program->Application().Dispatch([&] { program->Compact1().Show(); });
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(host.WindowOf(program->Compact1())));
        state.PauseTiming();
        const bool restored = program->Values().DieCount == core::kDieCount &&
                              program->Compact1().DCR4_5->Text() != "";
        program.reset();
        state.ResumeTiming();
        if (!restored) {
            state.SkipWithError("the five dies were not restored");
            break;
        }
    }
}
BENCHMARK(BM_StartUpWithRestoredFiveDies)->Unit(benchmark::kMillisecond);

}  // namespace
