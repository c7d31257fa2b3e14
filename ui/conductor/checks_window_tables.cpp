/*
 * Turns a conductor::ChecksResult into tables of strings and a verdict line, ready for display.
 * The die and conductor tables follow the constant lists below, which pair a heading or label with
 * the cell to show; the layer and check tables set fixed headings over rows that the report
 * namespace has already put in order. The functions share nothing but those constants, so they can
 * be called in any order. SideBySide works on a finished table, whichever function made it.
 */
#include "ui/conductor/checks_window_tables.h"

#include <span>

#include "report/conductor_tables.h"

namespace ui {

namespace {

using report::ConductorRow;
using report::DieCells;
using report::DieColumn;
using report::Showing;

constexpr report::Marks kMarks = report::Marks::Typeset;

std::string WiresJoiningAndAll(const DieCells& die) {
    return die[DieColumn::WiresJoining] + " / " + die[DieColumn::WiresTotal];
}

// Without a most-wires figure the cell's own text stands for the whole column, so no half-filled
// "6 / –" is put together. With 6 wires joining, 6 at most and a coverage of 98.5 the text is "6 /
// 6, 98.5 %".
std::string Fit(const DieCells& die) {
    if (!die.Holds(DieColumn::LayerMostWires)) {
        return die[DieColumn::LayerMostWires];
    }
    return die[DieColumn::WiresJoining] + " / " + die[DieColumn::LayerMostWires] + ", " +
           die[DieColumn::LayerCoverage] + " %";
}

// The die, its bore, CR and fill first: what stays in sight where the table must scroll.
const report::FaceColumn<DieColumn> kDieColumns[] = {
    Showing("die", DieColumn::Die),
    Showing("bore (mm)", DieColumn::Bore),
    Showing("CR", DieColumn::Ratio),
    Showing("fill (%)", DieColumn::Fill),
    {"wires joining / in all", WiresJoiningAndAll},
    Showing("strand in (mm)", DieColumn::StrandIn),
    Showing("diameter reduction (%)", DieColumn::DiameterReduction),
    Showing("metal in (mm²)", DieColumn::AreaIn),
    Showing("bore area (mm²)", DieColumn::BoreArea),
    Showing("pass elongation (%)", DieColumn::PassElongation),
    Showing("area reduction (%)", DieColumn::AreaReduction),
    Showing("core elongation (%)", DieColumn::CoreElongation),
    {"layer fit (wires / most, coverage)", Fit},
};

const report::ConductorLine kConductorLines[] = {
    {"diameter", ConductorRow::Diameter},
    {"metal cross-section", ConductorRow::Area},
    {"fill factor", ConductorRow::Fill},
    {"wires", ConductorRow::Wires},
    {"construction", ConductorRow::Construction},
    {"compacted", ConductorRow::Compacted},
    {"R20", ConductorRow::R20},
    {"mass", ConductorRow::Mass},
    {"nominal size", ConductorRow::NominalSize},
    {"nominal area", ConductorRow::NominalArea},
    {"R20 at most", ConductorRow::R20Max},
    {"resistance margin", ConductorRow::ResistanceMargin},
    {"least metal (A_min)", ConductorRow::LeastMetal},
    {"least wires", ConductorRow::LeastWires},
    {"metal to spare", ConductorRow::SpareMetal},
    {"its mass", ConductorRow::SpareMass},
    {"measured R20", ConductorRow::MeasuredR20},
    {"metal it implies", ConductorRow::MeasuredMetal},
    {"elongation beyond the model", ConductorRow::ElongationBeyondModel},
};

}  // namespace

// Headings and cells are both made from the one column list, so a column added or moved in
// kDieColumns stays under its own heading.
TextTable DieTable(const conductor::ChecksResult& result) {
    const std::span<const report::FaceColumn<DieColumn>> columns = kDieColumns;
    return {report::HeadingsOf(columns),
            report::Tabulated(columns, report::DieRows(result, kMarks))};
}

// These headings match the cells of report::LayerRows by position alone; a change to either needs
// the same change in the other.
TextTable LayerTable(const conductor::ChecksResult& result) {
    return {{"die", "wires", "wire in (mm)", "wire after the last die (mm)",
             "elongation to the last die (%)"},
            report::AllTexts(report::LayerRows(result, kMarks))};
}

TextTable ConductorTable(const conductor::ChecksResult& result) {
    TextTable table{{"quantity", "value", "unit"}, {}};
    // The dereference below needs a conductor. Without one the headings still go back, so the
    // table keeps its three columns.
    if (!result.conductor) {
        return table;
    }
    table.rows = report::ConductorTableRows(kConductorLines, *result.conductor, kMarks);
    return table;
}

TextTable CheckTable(const conductor::ChecksResult& result) {
    return {{"check", "value", "limit", "unit", "margin (%)", "result"},
            report::AllTexts(report::ShownCheckRows(result, kMarks))};
}

TextTable SideBySide(const TextTable& table) {
    TextTable halves{table.headings, {}};
    halves.headings.insert(halves.headings.end(), table.headings.begin(), table.headings.end());
    // Rounded up, so the left half takes the odd row: 5 rows give 3, row 0 is paired with row 3,
    // row 1 with row 4, and row 2 stands alone. An empty table gives 0 and returns the doubled
    // headings only.
    const std::size_t left = (table.rows.size() + 1) / 2;
    for (std::size_t row = 0; row < left; ++row) {
        std::vector<std::string> cells = table.rows[row];
        // Brings a short row up to the full width, so that the right half starts under its own
        // first heading.
        cells.resize(table.headings.size());
        if (left + row < table.rows.size()) {
            const std::vector<std::string>& right = table.rows[left + row];
            cells.insert(cells.end(), right.begin(), right.end());
        }
        // Fills the right half with blank cells where the left row has no partner, so every row is
        // as wide as the headings.
        cells.resize(halves.headings.size());
        halves.rows.push_back(std::move(cells));
    }
    return halves;
}

std::string VerdictText(const conductor::ChecksResult& result) {
    using conductor::CheckResult;
    switch (result.verdict) {
        case CheckResult::Pass:
            return "Verdict: PASS";
        case CheckResult::Fail:
            return "Verdict: FAIL";
        // Leaves the switch for the return below, which also gives the function a value on every
        // path.
        case CheckResult::NotHeld:
            break;
    }
    return "Verdict: not held (no check can decide)";
}

}  // namespace ui
