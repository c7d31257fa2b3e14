// calc --input: the window's results of many chains, one chain a row of a CSV file.

#include <nlohmann/json.hpp>
#include <optional>

#include "cli/chain_results.h"
#include "cli/commands.h"
#include "cli/csv_writer.h"
#include "cli/die_problems.h"
#include "cli/exit_status.h"
#include "cli/terminal.h"
#include "core/die_chain_values.h"
#include "core/numbers.h"

namespace cli {
namespace {

using Json = nlohmann::ordered_json;

// Builds the heading in the same order in which WriteCsvRow pushes its cells: the row number, then
// four names for each die. The two must change together, or the columns shift against their names.
// Die 2, for example, gives "wire area 2", "bore area 2", "CR 2" and "DCR 2".
std::vector<std::string> CsvHeading() {
    std::vector<std::string> heading = {"row"};
    for (int die = 1; die <= core::kDieCount; ++die) {
        // Appended, not "literal" + string, which GCC 12 at -O3 takes for an overlapping copy.
        std::string number = " ";
        number += std::to_string(die);
        for (const char* name : {"wire area", "bore area", "CR", "DCR"}) {
            heading.push_back(name + number);
        }
    }
    return heading;
}

// Window texts can carry padding, as in " 0.750"; a CSV cell gets "0.750".
std::string Trimmed(const ResultText& result) {
    return std::string(core::TrimControlAndBlank(result.text));
}

// The row number and the four results of every die, as the window shows them.
void WriteCsvRow(long row, const ChainRows& rows, std::vector<std::string>& cells,
                 std::ostream& out) {
    // The caller passes the same vector for each row, so it is emptied here; its storage is kept
    // and used again.
    cells.clear();
    cells.push_back(std::to_string(row));
    // A die without results still gets its four cells, left empty, so each row has as many cells
    // as the heading.
    for (const DieRow& die : rows) {
        cells.push_back(Trimmed(die.wireArea));
        cells.push_back(Trimmed(die.boreArea));
        cells.push_back(Trimmed(die.ratio));
        cells.push_back(Trimmed(die.differential));
    }
    out << CsvRow(cells, ',');
}

// The stored 32-bit values of every die with results, widened to double.
void WriteJsonRow(long row, const core::ChainInputs& inputs, std::ostream& out) {
    Json dies = Json::array();
    // Holds the values of the die before the current one; it is empty for die 1, which therefore
    // passes a null pointer to ComputeDieValues and gets no differential.
    std::optional<core::DieValues> previous;
    for (int die = 0; die < core::kDieCount; ++die) {
        const std::optional<core::DieValues> values =
            core::ComputeDieValues(inputs[die], previous ? &*previous : nullptr, core::kPiValue);
        // The list ends at the first die without values, so a die after such a gap is left out of
        // the JSON.
        if (!values) {
            break;
        }
        const std::optional<float> differential =
            previous ? core::ComputeDifferential(*previous, *values) : std::nullopt;
        dies.push_back({
            {"die", die + 1},
            {"bore_diameter_mm", values->boreDiameter},
            {"wire_diameter_mm", values->wireDiameter},
            {"wires", values->wireCount},
            {"wire_area_mm2", values->totalWireArea},
            {"bore_area_mm2", values->boreArea},
            {"cr", values->ratio},
            {"dcr", differential ? Json(*differential) : Json()},
        });
        // Moved on only after the differential is computed, or a die would be compared with
        // itself.
        previous = values;
    }
    // dump() without an indent puts the whole object on one line, which gives one JSON object a
    // line.
    out << Json{{"row", row}, {"dies", std::move(dies)}}.dump() << '\n';
}

}  // namespace

int RunCalcRows(const ChainSource& source, OutputForm form, RatioMark mark, std::ostream& out,
                std::ostream& err) {
    // The heading is written before any chain is read, so it stands even when no row can be used.
    if (form == OutputForm::Csv) {
        out << CsvRow(CsvHeading(), ',');
    }
    std::vector<std::string> cells;
    bool firstRow = true;
    return ReadChains(source, err, [&](long row, const core::ChainInputs& inputs) {
        const ChainRows rows = CalculateRows(inputs);
        // A chain without a computed die writes nothing to out. Its first reason goes to err, and
        // the answer false makes ReadChains return kExitNothingToCheck in the end, while the
        // reading goes on.
        if (!AnyDieComputed(rows, 1)) {
            err << "row " << row << ": "
                << TerminalText(UncomputedDieReasons(inputs, rows, 1).front()) << '\n';
            return false;
        }
        if (form == OutputForm::Csv) {
            WriteCsvRow(row, rows, cells, out);
        } else if (form == OutputForm::Json) {
            WriteJsonRow(row, inputs, out);
        } else {
            // A blank line separates two tables. firstRow changes only after a chain was written,
            // so a refused first row does not leave a blank line at the top.
            out << (firstRow ? "" : "\n");
            const int listed = ListedDieCount(rows, 1);
            WriteTable(out, "row " + std::to_string(row), listed, listed, rows, mark);
        }
        firstRow = false;
        return true;
    });
}

}  // namespace cli
