// One quantity, one shape: the checks window's tables, crcalc's report and the calculation
// sheet, each under its own heads, show the same cell of the report's tables for each quantity,
// differing only in crcalc's ASCII marks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/conductor_report.h"
#include "conductor/conductor_checks.h"
#include "report/sheet_sections.h"
#include "ui/conductor/checks_window_tables.h"

namespace {

namespace cc = conductor;

// Die 1 takes its twelve wires as a loose bunch, so die 2's strand and layer are approximate.
cc::ChecksResult Checked() {
    const std::vector<cc::Die> dies = {{10.0, 2.5, 12}, {13.6, 2.0, 18}};
    return cc::CheckConductor(dies, cc::Settings{});
}

// Where a quantity stands: a table or section, a column and a row. A die's row is named by
// its number in the first column; a row of the conductor by its label, its value to the right.
struct Address {
    std::string table;
    std::string column;  // empty: the cell right of the row's label
    std::string row;
};

// The column's index in the heading; the size of the heading when it has none such.
std::size_t ColumnOf(const std::vector<std::string>& heading, const std::string& column) {
    return static_cast<std::size_t>(std::find(heading.begin(), heading.end(), column) -
                                    heading.begin());
}

std::string CellOf(const std::vector<std::string>& heading,
                   const std::vector<std::vector<std::string>>& rows, const Address& at) {
    for (const std::vector<std::string>& row : rows) {
        const auto label = std::find(row.begin(), row.end(), at.row);
        if (at.column.empty() && label != row.end() && label + 1 != row.end()) {
            return *(label + 1);
        }
        const std::size_t column = ColumnOf(heading, at.column);
        if (!at.column.empty() && !row.empty() && row.front() == at.row && column < row.size()) {
            return row[column];
        }
    }
    return "(no " + at.table + " / " + at.column + " / " + at.row + ")";
}

std::string WindowCell(const cc::ChecksResult& result, const Address& at) {
    const struct {
        const char* name;
        ui::TextTable table;
    } tables[] = {{"dies", ui::DieTable(result)},
                  {"layers", ui::LayerTable(result)},
                  {"conductor", ui::ConductorTable(result)},
                  {"checks", ui::CheckTable(result)}};
    for (const auto& table : tables) {
        if (at.table == table.name) {
            return CellOf(table.table.headings, table.table.rows, at);
        }
    }
    return "(no window table " + at.table + ")";
}

std::string CrcalcCell(const cc::ChecksResult& result, const Address& at) {
    for (const cli::ReportTable& table : cli::ConductorReport(result)) {
        if (table.title == at.table) {
            return CellOf(table.heading, table.rows, at);
        }
    }
    return "(no crcalc table " + at.table + ")";
}

std::string SheetCell(const cc::ChecksResult& result, const Address& at) {
    report::SheetInput input;
    input.checks = result;
    for (const report::SheetSection& section : report::SheetSections(input)) {
        if (section.heading == at.table && !section.rows.empty()) {
            return CellOf(
                section.headerRows > 0 ? section.rows.front() : std::vector<std::string>{},
                section.rows, at);
        }
    }
    return "(no sheet section " + at.table + ")";
}

// The text between the two marks of the cell ("18 / ≈18, ≈95.98 %": the most wires between
// "/ " and ",", the coverage between ", " and " %"); the whole cell without marks found.
std::string Between(const std::string& cell, const std::string& after, const std::string& before) {
    const std::size_t start = cell.find(after);
    if (start == std::string::npos) {
        return cell;
    }
    const std::size_t from = start + after.size();
    return cell.substr(from, before.empty() ? std::string::npos : cell.find(before, from) - from);
}

// crcalc's ASCII marks as the windows and the sheet write them.
std::string Typeset(std::string text) {
    if (text == "-") {
        return "–";
    }
    if (!text.empty() && text.front() == '~') {
        text.replace(0, 1, "≈");
    }
    return text;
}

struct Part {
    std::string after, before;  // empty: the whole cell
};

struct QuantityCase {
    const char* quantity;
    Address window;
    Part windowPart;
    Address crcalc;
    Part crcalcPart;
    Address sheet;
    const char* shown;  // as the windows and the sheet write it
};

const char* const kFitColumn = "layer fit (wires / most, coverage)";
const char* const kStrand = "Per die: strand and bore";
const char* const kAreas = "Per die: areas and elongation";
const char* const kConductor = "Finished conductor";

const QuantityCase kCases[] = {
    {"strand entering die 2",
     {"dies", "strand in (mm)", "2"},
     {},
     {"dies", "strand in mm", "2"},
     {},
     {kStrand, "Strand in", "2"},
     "≈13.995"},
    {"bore of die 2",
     {"dies", "bore (mm)", "2"},
     {},
     {"dies", "bore mm", "2"},
     {},
     {kStrand, "Bore", "2"},
     "13.600"},
    {"diameter reduction at die 2",
     {"dies", "diameter reduction (%)", "2"},
     {},
     {"dies", "DR %", "2"},
     {},
     {kStrand, "DR", "2"},
     "≈2.82"},
    {"most wires of die 2's layer",
     {"dies", kFitColumn, "2"},
     {"/ ", ","},
     {"dies", "layer fit", "2"},
     {"/", ""},
     {kStrand, "Layer max", "2"},
     "≈18"},
    {"coverage of die 2's layer",
     {"dies", kFitColumn, "2"},
     {", ", " %"},
     {"dies", "coverage %", "2"},
     {},
     {kStrand, "Coverage", "2"},
     "≈95.98"},
    {"coverage of die 1, which has no core",
     {"dies", kFitColumn, "1"},
     {},
     {"dies", "coverage %", "1"},
     {},
     {kStrand, "Coverage", "1"},
     "–"},
    {"metal entering die 2",
     {"dies", "metal in (mm²)", "2"},
     {},
     {"dies", "area in mm²", "2"},
     {},
     {kAreas, "Area in", "2"},
     "115.454"},
    {"CR of die 2",
     {"dies", "CR", "2"},
     {},
     {"dies", "CR", "2"},
     {},
     {kAreas, "CR", "2"},
     "0.7948"},
    {"fill of die 2",
     {"dies", "fill (%)", "2"},
     {},
     {"dies", "fill %", "2"},
     {},
     {kAreas, "Fill", "2"},
     "79.48"},
    {"wire of layer 2 after the last die",
     {"layers", "wire after the last die (mm)", "2"},
     {},
     {"layers", "wire out mm", "2"},
     {},
     {"Per layer, after the last die", "Wire out", "2"},
     "2.000"},
    {"finished diameter",
     {"conductor", "", "diameter"},
     {},
     {"conductor", "", "diameter"},
     {},
     {kConductor, "", "Diameter mm"},
     "≈13.600"},
    {"fill factor",
     {"conductor", "", "fill factor"},
     {},
     {"conductor", "", "fill factor"},
     {},
     {kConductor, "", "Fill %"},
     "≈79.48"},
    {"R20",
     {"conductor", "", "R20"},
     {},
     {"conductor", "", "R20"},
     {},
     {kConductor, "", "R20 Ω/km"},
     "0.15232"},
    {"R20 max",
     {"conductor", "", "R20 at most"},
     {},
     {"conductor", "", "R20 max"},
     {},
     {kConductor, "", "R20 max Ω/km"},
     "0.15300"},
    {"mass",
     {"conductor", "", "mass"},
     {},
     {"conductor", "", "mass"},
     {},
     {kConductor, "", "Mass kg/km"},
     "1046.9"},
    {"metal to spare",
     {"conductor", "", "metal to spare"},
     {},
     {"conductor", "", "metal to spare"},
     {},
     {kConductor, "", "Spare area mm²"},
     "0.514"},
    {"value of the layer fit check",
     {"checks", "value", "layer fit"},
     {},
     {"checks", "value", "layer fit"},
     {},
     {"Summary of the checks", "Value", "layer fit"},
     "95.98"},
    {"limit of the resistance check",
     {"checks", "limit", "resistance"},
     {},
     {"checks", "limit", "resistance"},
     {},
     {"Summary of the checks", "Limit", "resistance"},
     "0.15300"},
    {"margin of the resistance check",
     {"checks", "margin (%)", "resistance"},
     {},
     {"checks", "margin %", "resistance"},
     {},
     {"Summary of the checks", "Margin %", "resistance"},
     "0.44"},
};

TEST(FaceShapes, EachQuantityIsWrittenAlikeInTheWindowCrcalcAndTheSheet) {
    const cc::ChecksResult result = Checked();
    for (const QuantityCase& test : kCases) {
        SCOPED_TRACE(test.quantity);
        const std::string window = WindowCell(result, test.window);
        const std::string crcalc = CrcalcCell(result, test.crcalc);
        const std::string shownInWindow =
            test.windowPart.after.empty()
                ? window
                : Between(window, test.windowPart.after, test.windowPart.before);
        const std::string shownByCrcalc =
            test.crcalcPart.after.empty()
                ? crcalc
                : Between(crcalc, test.crcalcPart.after, test.crcalcPart.before);
        EXPECT_EQ(shownInWindow, test.shown) << window;
        EXPECT_EQ(Typeset(shownByCrcalc), test.shown) << crcalc;
        EXPECT_EQ(SheetCell(result, test.sheet), test.shown);
    }
}

}  // namespace
