/*
 * Lays out a check result as tables of text and as single CSV rows, and puts settings and targets
 * into words. ConductorReport gathers the tables that the text and CSV reports share, while
 * ConductorRowHeading and ConductorRowCells give one line per chain and must agree column by
 * column. The values come ready formatted from the report namespace, picked through the column
 * lists below. Nothing is kept between calls.
 */
#include "cli/conductor_report.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "conductor/text_format.h"
#include "core/calculation_fields.h"
#include "report/conductor_tables.h"

namespace cli {
namespace {

using report::ConductorRow;
using report::DieCells;
using report::DieColumn;
using report::Showing;

// Shared by every table and row here, so that a value is written the same way in the tables and in
// the CSV rows.
constexpr report::Marks kMarks = report::Marks::Ascii;

// Joins two cells into one: 12 wires joining where the layer takes at most 13 give "12/13".
// Without a layer limit the limit's own cell is returned alone, so that no half-filled fraction
// appears.
std::string LayerFit(const DieCells& die) {
    if (!die.Holds(DieColumn::LayerMostWires)) {
        return die[DieColumn::LayerMostWires];
    }
    return die[DieColumn::WiresJoining] + "/" + die[DieColumn::LayerMostWires];
}

// The order here is the order of the columns. Heading and cells are both derived from this list,
// so adding or moving an entry keeps them in step.
const report::FaceColumn<DieColumn> kDieColumns[] = {
    Showing("die", DieColumn::Die),
    Showing("joining", DieColumn::WiresJoining),
    Showing("wires", DieColumn::WiresTotal),
    Showing("strand in mm", DieColumn::StrandIn),
    Showing("bore mm", DieColumn::Bore),
    Showing("DR %", DieColumn::DiameterReduction),
    Showing("area in mm²", DieColumn::AreaIn),
    Showing("bore area mm²", DieColumn::BoreArea),
    Showing("CR", DieColumn::Ratio),
    Showing("fill %", DieColumn::Fill),
    Showing("elongation %", DieColumn::PassElongation),
    Showing("area red. %", DieColumn::AreaReduction),
    Showing("cum. elong. %", DieColumn::CoreElongation),
    {"layer fit", LayerFit},
    Showing("coverage %", DieColumn::LayerCoverage),
};

// The lines of the conductor table, top to bottom. "its mass" refers to the metal to spare on the
// line before it, so the two must stay together.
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
    {"R20 max", ConductorRow::R20Max},
    {"resistance margin", ConductorRow::ResistanceMargin},
    {"least wires", ConductorRow::LeastWires},
    {"least metal", ConductorRow::LeastMetal},
    {"metal to spare", ConductorRow::SpareMetal},
    {"its mass", ConductorRow::SpareMass},
    {"measured R20", ConductorRow::MeasuredR20},
    {"measured metal", ConductorRow::MeasuredMetal},
    {"elongation beyond model", ConductorRow::ElongationBeyondModel},
};

// The CSV row's columns of the target, while the settings give one.
constexpr ConductorRow kTargetColumns[] = {
    ConductorRow::TargetDiameter, ConductorRow::DiameterDeviationPercent, ConductorRow::TargetMass,
    ConductorRow::MassDeviationPercent};

// Either part alone counts as a target. The CSV heading and the CSV cells both ask this, so they
// gain the target columns together.
bool HasTarget(const conductor::Target& target) {
    return target.diameter || target.mass;
}

// The text table, every column right-aligned.
ReportTable DiesTable(const conductor::ChecksResult& result) {
    const std::span<const report::FaceColumn<DieColumn>> columns = kDieColumns;
    ReportTable table{"dies",
                      report::HeadingsOf(columns),
                      report::Tabulated(columns, report::DieRows(result, kMarks)),
                      {}};
    // One flag per column, so this has to come after the heading is filled.
    table.numeric.assign(table.heading.size(), true);
    return table;
}

// A table of its own because its rows are layers, not dies: its rows come from LayerRows and its
// heading is written out here, and the two must keep the same order of columns.
ReportTable LayersTable(const conductor::ChecksResult& result) {
    ReportTable table{"layers",
                      {"die", "wires", "wire in mm", "wire out mm", "cum. elong. %"},
                      report::AllTexts(report::LayerRows(result, kMarks)),
                      {}};
    table.numeric.assign(table.heading.size(), true);
    return table;
}

// Only the middle column is marked numeric; quantity and unit are words.
ReportTable ConductorTable(const conductor::ConductorResult& made) {
    return {"conductor",
            {"quantity", "value", "unit"},
            report::ConductorTableRows(kConductorLines, made, kMarks),
            {false, true, false}};
}

// The flags follow the heading one for one: value, limit and margin are numeric, while check, unit
// and result are words.
ReportTable ChecksTable(const conductor::ChecksResult& result) {
    return {"checks",
            {"check", "value", "limit", "unit", "margin %", "result"},
            report::AllTexts(report::CheckRows(result, kMarks)),
            {false, true, true, false, true, false}};
}

// Without warnings the table has no rows but still goes into the report.
ReportTable WarningsTable(const conductor::ChecksResult& result) {
    ReportTable table{"warnings", {"warning"}, {}, {false}};
    for (const std::string& warning : result.warnings) {
        table.rows.push_back({warning});
    }
    return table;
}

std::string MeasuredText(const conductor::Settings& settings) {
    // SettingsTable always has a row for the measurement and shows this marker when there is none;
    // SettingsLine leaves the part out instead.
    if (!settings.measured) {
        return std::string(kNoValue);
    }
    return conductor::Shortest(settings.measured->ohm_per_km) + " Ω/km at " +
           conductor::Shortest(settings.measured->celsius) + " °C";
}

}  // namespace

std::string TargetText(const conductor::Target& target) {
    std::vector<std::string> parts;
    if (const std::optional<conductor::DiameterBand>& band = target.diameter) {
        std::string text = conductor::Shortest(band->min_mm);
        // A band with equal ends is shown as one number: 11.8 to 11.8 gives "11.8 mm", 11.6 to
        // 11.9 gives "11.6-11.9 mm". The exact comparison works because ApplyTarget stores the
        // same value in both ends for a single diameter.
        if (band->max_mm != band->min_mm) {
            text += '-';
            text += conductor::Shortest(band->max_mm);
        }
        parts.push_back(text + " mm");
    }
    if (const std::optional<conductor::ReferenceMass>& mass = target.mass) {
        parts.push_back(conductor::Shortest(mass->kg_per_km) + " kg/km ± " +
                        conductor::Shortest(mass->tolerance_percent) + " %");
    }
    std::string text;
    for (const std::string& part : parts) {
        // The comma goes only between parts, so a target with a mass alone does not begin with
        // one.
        text += (text.empty() ? "" : ", ") + part;
    }
    return text.empty() ? std::string(kNoValue) : text;
}

// The settings in one line for the head of the text report. Standard, material, compaction,
// nominal and k are always named; measurement and target only when set.
std::string SettingsLine(const conductor::Settings& settings) {
    std::string line = std::string(conductor::TitleOf(settings.standard)) + ", " +
                       std::string(conductor::TitleOf(settings.material)) + ", compaction " +
                       std::string(conductor::TitleOf(settings.compaction)) + ", nominal " +
                       settings.nominal + ", k " + conductor::Shortest(settings.k);
    if (settings.measured) {
        line += ", measured " + MeasuredText(settings);
    }
    if (HasTarget(settings.target)) {
        line += ", target " + TargetText(settings.target);
    }
    return line;
}

ReportTable SettingsTable(const conductor::Settings& settings) {
    ReportTable table{"settings",
                      {"setting", "value"},
                      {{"standard", std::string(conductor::TitleOf(settings.standard))},
                       {"material", std::string(conductor::TitleOf(settings.material))},
                       {"compaction", std::string(conductor::TitleOf(settings.compaction))},
                       {"nominal", settings.nominal},
                       {"k", conductor::Shortest(settings.k)},
                       {"measured", MeasuredText(settings)},
                       {"description", settings.description}},
                      {false, false}};
    if (HasTarget(settings.target)) {
        // end() - 1 puts the target just before the last row, so the description must stay last in
        // the list above.
        table.rows.insert(table.rows.end() - 1, {"target", TargetText(settings.target)});
    }
    return table;
}

// The columns depend on the settings alone, so the heading can be written before any chain is
// read. ConductorRowCells must be changed along with it.
std::vector<std::string> ConductorRowHeading(const conductor::Settings& settings) {
    std::vector<std::string> heading = {"row",       "dies",        "wires",        "construction",
                                        "compacted", "diameter mm", "area mm²",     "fill %",
                                        "R20 Ω/km",  "mass kg/km",  "nominal size", "R20 max Ω/km",
                                        "margin %"};
    // One column for each possible die, not for each die used, since the chains of one file can
    // differ in length.
    for (int die = 1; die <= core::kDieCount; ++die) {
        heading.push_back("CR " + std::to_string(die));
    }
    if (HasTarget(settings.target)) {
        const std::vector<std::string> target = TargetHeading();
        heading.insert(heading.end(), target.begin(), target.end());
    }
    heading.emplace_back("verdict");
    return heading;
}

// Names the columns that TargetCells fills, in the order of kTargetColumns; a change to one needs
// the same change to the other.
std::vector<std::string> TargetHeading() {
    return {"target diameter mm", "diameter deviation %", "reference mass kg/km",
            "mass deviation %"};
}

std::vector<std::string> TargetCells(const conductor::ConductorResult& made) {
    const report::ConductorCells cells = report::ConductorValues(made, kMarks);
    std::vector<std::string> target;
    for (const ConductorRow column : kTargetColumns) {
        // A part of the target that was not given leaves an empty cell instead of dropping the
        // column, so the cells always match TargetHeading in number.
        target.push_back(cells.Holds(column) ? cells[column] : std::string());
    }
    return target;
}

// The cells of one chain under ConductorRowHeading. The result must hold a conductor, as it is
// dereferenced without a test. The first 13 cells stand in the order of the 13 fixed headings.
std::vector<std::string> ConductorRowCells(long row, const conductor::ChecksResult& result) {
    const report::ConductorCells made = report::ConductorValues(*result.conductor, kMarks);
    std::vector<std::string> cells = {
        std::to_string(row),
        std::to_string(result.dies.size()),
        made[ConductorRow::Wires],
        made[ConductorRow::Construction],
        made[ConductorRow::Compacted],
        made[ConductorRow::Diameter],
        made[ConductorRow::Area],
        made[ConductorRow::Fill],
        made[ConductorRow::R20],
        made[ConductorRow::Mass],
        made[ConductorRow::NominalSize],
        made[ConductorRow::R20Max],
        made[ConductorRow::ResistanceMargin],
    };
    // Filled by position in result.dies and padded with empty cells: with three dies, CR 1 to CR 3
    // hold ratios and the rest are blank, which keeps the verdict in the same column for each
    // chain.
    for (std::size_t die = 0; die < static_cast<std::size_t>(core::kDieCount); ++die) {
        cells.push_back(die < result.dies.size()
                            ? report::Shaped(report::Quantity::Ratio, result.dies[die].cr, kMarks)
                            : std::string());
    }
    // Asks the settings inside the result, while the heading was built from the settings passed to
    // it; both must agree on having a target or the verdict slips out of its column.
    if (HasTarget(result.settings.target)) {
        const std::vector<std::string> target = TargetCells(*result.conductor);
        cells.insert(cells.end(), target.begin(), target.end());
    }
    cells.emplace_back(conductor::TitleOf(result.verdict));
    // A value that does not apply is an empty cell to a spreadsheet.
    std::replace(cells.begin(), cells.end(), std::string(kNoValue), std::string());
    return cells;
}

// Gathers the tables in reading order, from the dies to the verdict. The settings are not among
// them: WriteResult adds them as a table for CSV and as a line for text.
std::vector<ReportTable> ConductorReport(const conductor::ChecksResult& result) {
    std::vector<ReportTable> tables = {DiesTable(result), LayersTable(result)};
    // Only this table can be missing; the others are present even when they have no rows.
    if (result.conductor) {
        tables.push_back(ConductorTable(*result.conductor));
    }
    tables.push_back(ChecksTable(result));
    tables.push_back(WarningsTable(result));
    // The verdict is a table of one cell, so that the writers can treat it like the rest.
    tables.push_back(
        {"verdict", {"verdict"}, {{std::string(conductor::TitleOf(result.verdict))}}, {false}});
    return tables;
}

}  // namespace cli
