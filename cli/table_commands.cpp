// show and calc: the table of a calculation from a file or from the command line.

#include <algorithm>

#include "cli/calculation_reading.h"
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/file_arguments.h"
#include "core/title_rules.h"

namespace cli {
namespace {

core::ChainInputs ChainFrom(const std::vector<core::DieInputTexts>& dies) {
    core::ChainInputs inputs;
    std::copy(dies.begin(), dies.end(), inputs.begin());
    return inputs;
}

}  // namespace

int RunShow(const std::vector<std::string>& arguments, RatioMark mark, std::ostream& out,
            std::ostream& err) {
    bool firstTable = true;
    return ForEachCalculation(
        arguments, err, [&](const std::string& path, const CalculationReading& reading) {
            if (!firstTable) {
                out << '\n';
            }
            firstTable = false;
            const ChainRows rows = CalculateRows(reading.inputs);
            WriteTable(out, core::TitleFromFileName(FileNameOf(path)), reading.dieCount, rows,
                       ShownDieCount(rows, reading.dieCount), mark);
        });
}

int RunCalc(const std::vector<core::DieInputTexts>& dies, RatioMark mark, std::ostream& out) {
    const int dieCount = static_cast<int>(dies.size());
    WriteTable(out, "calc", dieCount, CalculateRows(ChainFrom(dies)), dieCount, mark);
    return kExitOk;
}

}  // namespace cli
