// show and calc: the table of a calculation from a file or from the command line.

#include <algorithm>

#include "cli/calculation_reading.h"
#include "cli/commands.h"
#include "cli/die_problems.h"
#include "cli/exit_status.h"
#include "cli/file_arguments.h"
#include "cli/terminal.h"
#include "core/title_rules.h"

namespace cli {
namespace {

core::ChainInputs ChainFrom(const std::vector<core::DieInputTexts>& dies) {
    core::ChainInputs inputs;
    std::copy(dies.begin(), dies.end(), inputs.begin());
    return inputs;
}

// The table of the dies listed for the die count, and on err why a die of the die count has no
// results, each line after the prefix. False when none of them has results.
bool WriteChain(const std::string& title, const std::string& prefix, int dieCount,
                const core::ChainInputs& inputs, RatioMark mark, std::ostream& out,
                std::ostream& err) {
    const ChainRows rows = CalculateRows(inputs);
    WriteTable(out, title, dieCount, ListedDieCount(rows, dieCount), rows, mark);
    for (const std::string& reason : UncomputedDieReasons(inputs, rows, dieCount)) {
        err << prefix << reason << '\n';
    }
    return AnyDieComputed(rows, dieCount);
}

}  // namespace

int RunShow(const std::vector<std::string>& arguments, RatioMark mark, std::ostream& out,
            std::ostream& err) {
    bool firstTable = true;
    bool everyFileComputed = true;
    const int status = ForEachCalculation(
        arguments, err, [&](const std::string& path, const CalculationReading& reading) {
            if (!firstTable) {
                out << '\n';
            }
            firstTable = false;
            everyFileComputed &=
                WriteChain(core::TitleFromFileName(FileNameOf(path)), TerminalText(path) + ": ",
                           reading.dieCount, reading.inputs, mark, out, err);
        });
    return everyFileComputed ? status : kExitFailed;
}

int RunCalc(const std::vector<core::DieInputTexts>& dies, RatioMark mark, std::ostream& out,
            std::ostream& err) {
    const bool computed =
        WriteChain("calc", "", static_cast<int>(dies.size()), ChainFrom(dies), mark, out, err);
    return computed ? kExitOk : kExitFailed;
}

}  // namespace cli
