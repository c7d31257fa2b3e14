/*
 * Turns a check result into tables of finished text cells, which the text and CSV writers then lay
 * out. ConductorReport gathers the tables for one chain, while ConductorRowHeading and
 * ConductorRowCells give the one-row form for many chains and must agree column by column.
 * Rounding, units and the marks for missing or approximate values are settled here, so both
 * outputs show the same figures.
 */
#include "cli/conductor_report.h"

#include <algorithm>
#include <string_view>

#include "cli/number_text.h"
#include "core/calculation_fields.h"
#include "core/conductor/check_shape.h"
#include "core/conductor/text_format.h"

namespace cli {
namespace {

namespace conductor = core::conductor;

// Decimals of each kind of quantity.
constexpr int kLengthDecimals = 3;
constexpr int kAreaDecimals = 3;
// Used for CR in the dies table and in the row form, so a chain shows the same digits in both.
constexpr int kRatioDecimals = 4;
constexpr int kPercentDecimals = 2;
// More decimals than the other quantities, because resistances in Ω/km can be small: at three
// decimals 0.01234 would show as 0.012.
constexpr int kResistanceDecimals = 5;
constexpr int kMassDecimals = 1;

// A missing value gives kNoValue alone, without "~" even when approximate is set.
// ConductorRowCells depends on this, as it blanks only cells that equal kNoValue exactly.
std::string Number(const std::optional<double>& value, int decimals, bool approximate = false) {
    if (!value) {
        return std::string(kNoValue);
    }
    // Appended, not "literal" + string, which GCC 12 at -O3 takes for an overlapping copy.
    std::string text = approximate ? "~" : "";
    // With three decimals and approximate set, 12.3456 becomes "~12.346".
    return text += FixedText(*value, decimals);
}

// Wires joining against the most the layer takes: 6 wires where 7 fit read "6/7", or "~6/7" when
// the strand diameter is approximate. Without a maximum there is nothing to compare with, so the
// cell is kNoValue.
std::string LayerFit(const conductor::DieResult& die) {
    if (!die.layer_max_wires) {
        return std::string(kNoValue);
    }
    std::string text = die.strand_approximate ? "~" : "";
    return text += std::to_string(die.wires_joining) + "/" + std::to_string(*die.layer_max_wires);
}

ReportTable DiesTable(const conductor::ChecksResult& result) {
    ReportTable table{"dies",
                      {"die", "joining", "wires", "strand in mm", "bore mm", "DR %", "area in mm²",
                       "bore area mm²", "CR", "fill %", "elongation %", "area red. %",
                       "cum. elong. %", "layer fit", "coverage %"},
                      {},
                      {}};
    // Sized from the heading, so a new column is numeric without a change here. The cells below go
    // by position and must follow the order of the heading.
    table.numeric.assign(table.heading.size(), true);
    for (const conductor::DieResult& die : result.dies) {
        // Marks the incoming strand diameter, the diameter reduction and the coverage; LayerFit
        // reads the same flag itself. The other columns are never marked.
        const bool approximate = die.strand_approximate;
        table.rows.push_back({
            std::to_string(die.die),
            std::to_string(die.wires_joining),
            std::to_string(die.wires_total),
            Number(die.strand_diameter_in_mm, kLengthDecimals, approximate),
            FixedText(die.bore_diameter_mm, kLengthDecimals),
            Number(die.diameter_reduction_percent, kPercentDecimals, approximate),
            FixedText(die.area_in_mm2, kAreaDecimals),
            FixedText(die.bore_area_mm2, kAreaDecimals),
            FixedText(die.cr, kRatioDecimals),
            FixedText(die.fill_percent, kPercentDecimals),
            FixedText(die.pass_elongation_percent, kPercentDecimals),
            FixedText(die.area_reduction_percent, kPercentDecimals),
            FixedText(die.cumulative_elongation_percent, kPercentDecimals),
            LayerFit(die),
            Number(die.layer_coverage_percent, kPercentDecimals, approximate),
        });
    }
    return table;
}

// One row for each entry of result.layers, with the wire diameter before and after, so a reader
// can follow how far the wires of a layer were drawn.
ReportTable LayersTable(const conductor::ChecksResult& result) {
    ReportTable table{
        "layers", {"die", "wires", "wire in mm", "wire out mm", "cum. elong. %"}, {}, {}};
    table.numeric.assign(table.heading.size(), true);
    for (const conductor::LayerResult& layer : result.layers) {
        table.rows.push_back({std::to_string(layer.die), std::to_string(layer.wires),
                              FixedText(layer.wire_diameter_in_mm, kLengthDecimals),
                              FixedText(layer.wire_diameter_out_mm, kLengthDecimals),
                              FixedText(layer.cumulative_elongation_percent, kPercentDecimals)});
    }
    return table;
}

// Needs a conductor, so ConductorReport calls it only when the result has one. The list of
// quantities is fixed: one that does not apply keeps its row and shows kNoValue.
ReportTable ConductorTable(const conductor::ConductorResult& c) {
    // Marks the diameter and the fill factor; the other rows are written without "~".
    const bool approximate = c.diameter_approximate;
    // The value column counts as numeric although a few of its cells, such as the construction,
    // hold text.
    ReportTable table{"conductor", {"quantity", "value", "unit"}, {}, {false, true, false}};
    table.rows = {
        {"diameter", Number(c.diameter_mm, kLengthDecimals, approximate), "mm"},
        {"metal cross-section", FixedText(c.area_mm2, kAreaDecimals), "mm²"},
        {"fill factor", Number(c.fill_percent, kPercentDecimals, approximate), "%"},
        {"wires", std::to_string(c.wires), ""},
        {"construction", c.construction, ""},
        {"compacted", c.compacted ? "yes" : "no", ""},
        {"R20", Number(c.r20_ohm_per_km, kResistanceDecimals), "Ω/km"},
        {"mass", FixedText(c.mass_kg_per_km, kMassDecimals), "kg/km"},
        {"nominal size", c.nominal_size.value_or(std::string(kNoValue)), ""},
        {"nominal area", Number(c.nominal, kAreaDecimals), "mm²"},
        {"R20 max", Number(c.r20_max_ohm_per_km, kResistanceDecimals), "Ω/km"},
        {"resistance margin", Number(c.resistance_margin_percent, kPercentDecimals), "%"},
        {"least wires", conductor::WireCountText(c.min_wires), ""},
        {"least metal", Number(c.area_min_mm2, kAreaDecimals), "mm²"},
        {"metal to spare", Number(c.spare_area_mm2, kAreaDecimals), "mm²"},
        {"its mass", Number(c.spare_mass_kg_per_km, kMassDecimals), "kg/km"},
        {"measured R20", Number(c.r20_measured_ohm_per_km, kResistanceDecimals), "Ω/km"},
        {"measured metal", Number(c.area_measured_mm2, kAreaDecimals), "mm²"},
        {"elongation beyond model", Number(c.elongation_beyond_model_percent, kPercentDecimals),
         "%"},
    };
    return table;
}

// One row per check, in the order of the result.
ReportTable ChecksTable(const conductor::ChecksResult& result) {
    ReportTable table{"checks",
                      {"check", "value", "limit", "unit", "margin %", "result"},
                      {},
                      {false, true, true, false, true, false}};
    for (const conductor::Check& check : result.checks) {
        // Looked up by the name of the check, because a check carries bare numbers. Value and
        // limit share the decimals, so they can be compared digit by digit, while the margin is
        // always in percent.
        const conductor::CheckShape shape = conductor::ShapeOfCheck(check.name);
        table.rows.push_back({check.name, Number(check.value, shape.decimals),
                              Number(check.limit, shape.decimals), std::string(shape.unit),
                              Number(check.margin_percent, kPercentDecimals),
                              std::string(conductor::TitleOf(check.result))});
    }
    return table;
}

// Without warnings the table has its heading and no rows; ConductorReport adds it all the same.
ReportTable WarningsTable(const conductor::ChecksResult& result) {
    ReportTable table{"warnings", {"warning"}, {}, {false}};
    for (const std::string& warning : result.warnings) {
        table.rows.push_back({warning});
    }
    return table;
}

// With 0.19 and 30 set, this gives "0.19 Ω/km at 30 °C". Shortest is used instead of fixed
// decimals, since these are values somebody entered and not results.
std::string MeasuredText(const conductor::Settings& settings) {
    if (!settings.measured) {
        return std::string(kNoValue);
    }
    return conductor::Shortest(settings.measured->ohm_per_km) + " Ω/km at " +
           conductor::Shortest(settings.measured->celsius) + " °C";
}

}  // namespace

// The settings for the head of a text report. The description is left out, as WriteResult prints
// it on a line of its own.
std::string SettingsLine(const conductor::Settings& settings) {
    std::string line = std::string(conductor::TitleOf(settings.standard)) + ", " +
                       std::string(conductor::TitleOf(settings.material)) + ", compaction " +
                       std::string(conductor::TitleOf(settings.compaction)) + ", nominal " +
                       settings.nominal + ", k " + conductor::Shortest(settings.k);
    // The line drops the measured part when there is none, whereas SettingsTable keeps the row and
    // shows kNoValue.
    if (settings.measured) {
        line += ", measured " + MeasuredText(settings);
    }
    return line;
}

// The same settings for CSV, with the description as a last row that is there even when empty, so
// the rows do not vary between results.
ReportTable SettingsTable(const conductor::Settings& settings) {
    return {"settings",
            {"setting", "value"},
            {{"standard", std::string(conductor::TitleOf(settings.standard))},
             {"material", std::string(conductor::TitleOf(settings.material))},
             {"compaction", std::string(conductor::TitleOf(settings.compaction))},
             {"nominal", settings.nominal},
             {"k", conductor::Shortest(settings.k)},
             {"measured", MeasuredText(settings)},
             {"description", settings.description}},
            {false, false}};
}

// The columns of the row form. A change in their number or order needs the same change in
// ConductorRowCells.
std::vector<std::string> ConductorRowHeading() {
    std::vector<std::string> heading = {"row",       "dies",        "wires",        "construction",
                                        "compacted", "diameter mm", "area mm²",     "fill %",
                                        "R20 Ω/km",  "mass kg/km",  "nominal size", "R20 max Ω/km",
                                        "margin %"};
    // One CR column for every die a chain can have, not for those it has, because the heading is
    // written before any row is read. With five dies that makes 13 + 5 + 1 = 19 columns.
    for (int die = 1; die <= core::kDieCount; ++die) {
        heading.push_back("CR " + std::to_string(die));
    }
    heading.emplace_back("verdict");
    return heading;
}

std::vector<std::string> ConductorRowCells(long row, const conductor::ChecksResult& result) {
    // The result must hold a conductor, as this is not tested. RunConductorRows gets here only
    // with at least one valid die.
    const conductor::ConductorResult& c = *result.conductor;
    std::vector<std::string> cells = {
        std::to_string(row),
        std::to_string(result.dies.size()),
        std::to_string(c.wires),
        c.construction,
        c.compacted ? "yes" : "no",
        Number(c.diameter_mm, kLengthDecimals, c.diameter_approximate),
        FixedText(c.area_mm2, kAreaDecimals),
        Number(c.fill_percent, kPercentDecimals, c.diameter_approximate),
        Number(c.r20_ohm_per_km, kResistanceDecimals),
        FixedText(c.mass_kg_per_km, kMassDecimals),
        c.nominal_size.value_or(std::string(kNoValue)),
        Number(c.r20_max_ohm_per_km, kResistanceDecimals),
        Number(c.resistance_margin_percent, kPercentDecimals),
    };
    // Fills up to the full die count: a chain of three dies leaves CR 4 and CR 5 empty, and the
    // verdict stays under its heading.
    for (std::size_t die = 0; die < static_cast<std::size_t>(core::kDieCount); ++die) {
        cells.push_back(die < result.dies.size() ? FixedText(result.dies[die].cr, kRatioDecimals)
                                                 : std::string());
    }
    cells.emplace_back(conductor::TitleOf(result.verdict));
    // A value that does not apply is an empty cell to a spreadsheet.
    std::replace(cells.begin(), cells.end(), std::string(kNoValue), std::string());
    return cells;
}

// The tables in the order they are printed, from the single dies to the verdict on the whole. Only
// the conductor table can be absent; the others are there even without rows.
std::vector<ReportTable> ConductorReport(const conductor::ChecksResult& result) {
    std::vector<ReportTable> tables = {DiesTable(result), LayersTable(result)};
    if (result.conductor) {
        tables.push_back(ConductorTable(*result.conductor));
    }
    tables.push_back(ChecksTable(result));
    tables.push_back(WarningsTable(result));
    // A table of one cell, so that the verdict passes through the same writers as the rest.
    tables.push_back(
        {"verdict", {"verdict"}, {{std::string(conductor::TitleOf(result.verdict))}}, {false}});
    return tables;
}

}  // namespace cli
