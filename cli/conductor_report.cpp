#include "cli/conductor_report.h"

#include <algorithm>
#include <string_view>

#include "report/check_shape.h"
#include "conductor/text_format.h"
#include "core/calculation_fields.h"

namespace cli {
namespace {

using conductor::Quantity;

// A quantity in its shape, with crcalc's ASCII marks.
std::string Number(Quantity quantity, const std::optional<double>& value,
                   bool approximate = false) {
    return conductor::Shaped(quantity, value, conductor::Marks::Ascii, approximate);
}

std::string LayerFit(const conductor::DieResult& die) {
    if (!die.layer_max_wires) {
        return std::string(kNoValue);
    }
    return std::to_string(die.wires_joining) + "/" +
           Number(Quantity::Wires, *die.layer_max_wires, die.strand_approximate);
}

ReportTable DiesTable(const conductor::ChecksResult& result) {
    ReportTable table{"dies",
                      {"die", "joining", "wires", "strand in mm", "bore mm", "DR %", "area in mm²",
                       "bore area mm²", "CR", "fill %", "elongation %", "area red. %",
                       "cum. elong. %", "layer fit", "coverage %"},
                      {},
                      {}};
    table.numeric.assign(table.heading.size(), true);
    for (const conductor::DieResult& die : result.dies) {
        const bool approximate = die.strand_approximate;
        table.rows.push_back({
            std::to_string(die.die),
            std::to_string(die.wires_joining),
            std::to_string(die.wires_total),
            Number(Quantity::Diameter, die.strand_diameter_in_mm, approximate),
            Number(Quantity::Diameter, die.bore_diameter_mm),
            Number(Quantity::Reduction, die.diameter_reduction_percent, approximate),
            Number(Quantity::Area, die.area_in_mm2),
            Number(Quantity::Area, die.bore_area_mm2),
            Number(Quantity::Ratio, die.cr),
            Number(Quantity::Fill, die.fill_percent),
            Number(Quantity::Elongation, die.pass_elongation_percent),
            Number(Quantity::Reduction, die.area_reduction_percent),
            Number(Quantity::Elongation, die.cumulative_elongation_percent),
            LayerFit(die),
            Number(Quantity::Coverage, die.layer_coverage_percent, approximate),
        });
    }
    return table;
}

ReportTable LayersTable(const conductor::ChecksResult& result) {
    ReportTable table{
        "layers", {"die", "wires", "wire in mm", "wire out mm", "cum. elong. %"}, {}, {}};
    table.numeric.assign(table.heading.size(), true);
    for (const conductor::LayerResult& layer : result.layers) {
        table.rows.push_back({std::to_string(layer.die), std::to_string(layer.wires),
                              Number(Quantity::Diameter, layer.wire_diameter_in_mm),
                              Number(Quantity::Diameter, layer.wire_diameter_out_mm),
                              Number(Quantity::Elongation, layer.cumulative_elongation_percent)});
    }
    return table;
}

ReportTable ConductorTable(const conductor::ConductorResult& c) {
    const bool approximate = c.diameter_approximate;
    ReportTable table{"conductor", {"quantity", "value", "unit"}, {}, {false, true, false}};
    table.rows = {
        {"diameter", Number(Quantity::Diameter, c.diameter_mm, approximate), "mm"},
        {"metal cross-section", Number(Quantity::Area, c.area_mm2), "mm²"},
        {"fill factor", Number(Quantity::Fill, c.fill_percent, approximate), "%"},
        {"wires", std::to_string(c.wires), ""},
        {"construction", c.construction, ""},
        {"compacted", c.compacted ? "yes" : "no", ""},
        {"R20", Number(Quantity::Resistance, c.r20_ohm_per_km), "Ω/km"},
        {"mass", Number(Quantity::Mass, c.mass_kg_per_km), "kg/km"},
        {"nominal size", c.nominal_size.value_or(std::string(kNoValue)), ""},
        {"nominal area", Number(Quantity::Area, c.nominal), "mm²"},
        {"R20 max", Number(Quantity::Resistance, c.r20_max_ohm_per_km), "Ω/km"},
        {"resistance margin", Number(Quantity::Margin, c.resistance_margin_percent), "%"},
        {"least wires", conductor::WireCountText(c.min_wires), ""},
        {"least metal", Number(Quantity::Area, c.area_min_mm2), "mm²"},
        {"metal to spare", Number(Quantity::Area, c.spare_area_mm2), "mm²"},
        {"its mass", Number(Quantity::Mass, c.spare_mass_kg_per_km), "kg/km"},
        {"measured R20", Number(Quantity::Resistance, c.r20_measured_ohm_per_km), "Ω/km"},
        {"measured metal", Number(Quantity::Area, c.area_measured_mm2), "mm²"},
        {"elongation beyond model", Number(Quantity::Elongation, c.elongation_beyond_model_percent),
         "%"},
    };
    return table;
}

ReportTable ChecksTable(const conductor::ChecksResult& result) {
    ReportTable table{"checks",
                      {"check", "value", "limit", "unit", "margin %", "result"},
                      {},
                      {false, true, true, false, true, false}};
    for (const conductor::Check& check : result.checks) {
        const Quantity quantity = conductor::QuantityOfCheck(check.name);
        table.rows.push_back({check.name, Number(quantity, check.value),
                              Number(quantity, check.limit),
                              std::string(conductor::ShapeOf(quantity).unit),
                              Number(Quantity::Margin, check.margin_percent),
                              std::string(conductor::TitleOf(check.result))});
    }
    return table;
}

ReportTable WarningsTable(const conductor::ChecksResult& result) {
    ReportTable table{"warnings", {"warning"}, {}, {false}};
    for (const std::string& warning : result.warnings) {
        table.rows.push_back({warning});
    }
    return table;
}

std::string MeasuredText(const conductor::Settings& settings) {
    if (!settings.measured) {
        return std::string(kNoValue);
    }
    return conductor::Shortest(settings.measured->ohm_per_km) + " Ω/km at " +
           conductor::Shortest(settings.measured->celsius) + " °C";
}

}  // namespace

std::string SettingsLine(const conductor::Settings& settings) {
    std::string line = std::string(conductor::TitleOf(settings.standard)) + ", " +
                       std::string(conductor::TitleOf(settings.material)) + ", compaction " +
                       std::string(conductor::TitleOf(settings.compaction)) + ", nominal " +
                       settings.nominal + ", k " + conductor::Shortest(settings.k);
    if (settings.measured) {
        line += ", measured " + MeasuredText(settings);
    }
    return line;
}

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

std::vector<std::string> ConductorRowHeading() {
    std::vector<std::string> heading = {"row",       "dies",        "wires",        "construction",
                                        "compacted", "diameter mm", "area mm²",     "fill %",
                                        "R20 Ω/km",  "mass kg/km",  "nominal size", "R20 max Ω/km",
                                        "margin %"};
    for (int die = 1; die <= core::kDieCount; ++die) {
        heading.push_back("CR " + std::to_string(die));
    }
    heading.emplace_back("verdict");
    return heading;
}

std::vector<std::string> ConductorRowCells(long row, const conductor::ChecksResult& result) {
    const conductor::ConductorResult& c = *result.conductor;
    std::vector<std::string> cells = {
        std::to_string(row),
        std::to_string(result.dies.size()),
        std::to_string(c.wires),
        c.construction,
        c.compacted ? "yes" : "no",
        Number(Quantity::Diameter, c.diameter_mm, c.diameter_approximate),
        Number(Quantity::Area, c.area_mm2),
        Number(Quantity::Fill, c.fill_percent, c.diameter_approximate),
        Number(Quantity::Resistance, c.r20_ohm_per_km),
        Number(Quantity::Mass, c.mass_kg_per_km),
        c.nominal_size.value_or(std::string(kNoValue)),
        Number(Quantity::Resistance, c.r20_max_ohm_per_km),
        Number(Quantity::Margin, c.resistance_margin_percent),
    };
    for (std::size_t die = 0; die < static_cast<std::size_t>(core::kDieCount); ++die) {
        cells.push_back(die < result.dies.size() ? Number(Quantity::Ratio, result.dies[die].cr)
                                                 : std::string());
    }
    cells.emplace_back(conductor::TitleOf(result.verdict));
    // A value that does not apply is an empty cell to a spreadsheet.
    std::replace(cells.begin(), cells.end(), std::string(kNoValue), std::string());
    return cells;
}

std::vector<ReportTable> ConductorReport(const conductor::ChecksResult& result) {
    std::vector<ReportTable> tables = {DiesTable(result), LayersTable(result)};
    if (result.conductor) {
        tables.push_back(ConductorTable(*result.conductor));
    }
    tables.push_back(ChecksTable(result));
    tables.push_back(WarningsTable(result));
    tables.push_back(
        {"verdict", {"verdict"}, {{std::string(conductor::TitleOf(result.verdict))}}, {false}});
    return tables;
}

}  // namespace cli
