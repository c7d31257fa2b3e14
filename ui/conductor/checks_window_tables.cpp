#include "ui/conductor/checks_window_tables.h"

#include <functional>
#include <optional>
#include <span>

#include "report/check_shape.h"
#include "conductor/text_format.h"

namespace ui {

namespace {

using conductor::ChecksResult;
using conductor::DieResult;
using conductor::LayerResult;

using conductor::Quantity;

// A quantity in its shape, with the windows' marks.
std::string Shown(Quantity quantity, const std::optional<double>& value, bool approximate = false) {
    return conductor::Shaped(quantity, value, conductor::Marks::Typeset, approximate);
}

const std::string kNone(conductor::NoValueMark(conductor::Marks::Typeset));

template <typename Row>
struct Column {
    const char* heading;
    std::function<std::string(const Row&)> cell;
};

template <typename Row>
TextTable Tabulate(std::span<const Column<Row>> columns, const std::vector<Row>& rows) {
    TextTable table;
    for (const Column<Row>& column : columns) {
        table.headings.emplace_back(column.heading);
    }
    for (const Row& row : rows) {
        std::vector<std::string> cells;
        for (const Column<Row>& column : columns) {
            cells.push_back(column.cell(row));
        }
        table.rows.push_back(std::move(cells));
    }
    return table;
}

std::string Fit(const DieResult& die) {
    if (!die.layer_max_wires) {
        return kNone;
    }
    const bool approximate = die.strand_approximate;
    return std::to_string(die.wires_joining) + " / " +
           Shown(Quantity::Wires, *die.layer_max_wires, approximate) + ", " +
           Shown(Quantity::Coverage, die.layer_coverage_percent, approximate) + " %";
}

// The die, its bore, CR and fill first: what stays in sight where the table must scroll.
const Column<DieResult> kDieColumns[] = {
    {"die", [](const DieResult& d) { return std::to_string(d.die); }},
    {"bore (mm)", [](const DieResult& d) { return Shown(Quantity::Diameter, d.bore_diameter_mm); }},
    {"CR", [](const DieResult& d) { return Shown(Quantity::Ratio, d.cr); }},
    {"fill (%)", [](const DieResult& d) { return Shown(Quantity::Fill, d.fill_percent); }},
    {"wires joining / in all",
     [](const DieResult& d) {
         return std::to_string(d.wires_joining) + " / " + std::to_string(d.wires_total);
     }},
    {"strand in (mm)",
     [](const DieResult& d) {
         return Shown(Quantity::Diameter, d.strand_diameter_in_mm, d.strand_approximate);
     }},
    {"diameter reduction (%)",
     [](const DieResult& d) {
         return Shown(Quantity::Reduction, d.diameter_reduction_percent, d.strand_approximate);
     }},
    {"metal in (mm²)", [](const DieResult& d) { return Shown(Quantity::Area, d.area_in_mm2); }},
    {"bore area (mm²)", [](const DieResult& d) { return Shown(Quantity::Area, d.bore_area_mm2); }},
    {"pass elongation (%)",
     [](const DieResult& d) { return Shown(Quantity::Elongation, d.pass_elongation_percent); }},
    {"area reduction (%)",
     [](const DieResult& d) { return Shown(Quantity::Reduction, d.area_reduction_percent); }},
    {"core elongation (%)",
     [](const DieResult& d) {
         return Shown(Quantity::Elongation, d.cumulative_elongation_percent);
     }},
    {"layer fit (wires / most, coverage)", Fit},
};

const Column<LayerResult> kLayerColumns[] = {
    {"die", [](const LayerResult& l) { return std::to_string(l.die); }},
    {"wires", [](const LayerResult& l) { return std::to_string(l.wires); }},
    {"wire in (mm)",
     [](const LayerResult& l) { return Shown(Quantity::Diameter, l.wire_diameter_in_mm); }},
    {"wire after the last die (mm)",
     [](const LayerResult& l) { return Shown(Quantity::Diameter, l.wire_diameter_out_mm); }},
    {"elongation to the last die (%)",
     [](const LayerResult& l) {
         return Shown(Quantity::Elongation, l.cumulative_elongation_percent);
     }},
};

std::string LeastWireCount(const conductor::WireCountCell& cell) {
    using State = conductor::WireCountCell::State;
    if (cell.state == State::Held) {
        return std::to_string(cell.count);
    }
    return cell.state == State::NotHeld ? "not held" : "no such construction";
}

}  // namespace

TextTable DieTable(const ChecksResult& result) {
    return Tabulate<DieResult>(kDieColumns, result.dies);
}

TextTable LayerTable(const ChecksResult& result) {
    return Tabulate<LayerResult>(kLayerColumns, result.layers);
}

TextTable ConductorTable(const ChecksResult& result) {
    TextTable table{{"quantity", "value", "unit"}, {}};
    if (!result.conductor) {
        return table;
    }
    const conductor::ConductorResult& c = *result.conductor;
    const bool near = c.diameter_approximate;
    table.rows = {
        {"diameter", Shown(Quantity::Diameter, c.diameter_mm, near), "mm"},
        {"metal cross-section", Shown(Quantity::Area, c.area_mm2), "mm²"},
        {"fill factor", Shown(Quantity::Fill, c.fill_percent, near), "%"},
        {"wires", std::to_string(c.wires), ""},
        {"construction", c.construction, ""},
        {"compacted", c.compacted ? "yes" : "no", ""},
        {"R20", Shown(Quantity::Resistance, c.r20_ohm_per_km), "Ω/km"},
        {"mass", Shown(Quantity::Mass, c.mass_kg_per_km), "kg/km"},
        {"nominal size", c.nominal_size.value_or(kNone), ""},
        {"nominal area", Shown(Quantity::Area, c.nominal), "mm²"},
        {"R20 at most", Shown(Quantity::Resistance, c.r20_max_ohm_per_km), "Ω/km"},
        {"resistance margin", Shown(Quantity::Margin, c.resistance_margin_percent), "%"},
        {"least metal (A_min)", Shown(Quantity::Area, c.area_min_mm2), "mm²"},
        {"least wires", LeastWireCount(c.min_wires), ""},
        {"metal to spare", Shown(Quantity::Area, c.spare_area_mm2), "mm²"},
        {"its mass", Shown(Quantity::Mass, c.spare_mass_kg_per_km), "kg/km"},
        {"measured R20", Shown(Quantity::Resistance, c.r20_measured_ohm_per_km), "Ω/km"},
        {"metal it implies", Shown(Quantity::Area, c.area_measured_mm2), "mm²"},
        {"elongation beyond the model",
         Shown(Quantity::Elongation, c.elongation_beyond_model_percent), "%"},
    };
    return table;
}

TextTable CheckTable(const ChecksResult& result) {
    TextTable table{{"check", "value", "limit", "unit", "margin (%)", "result"}, {}};
    for (const conductor::Check& check : result.checks) {
        const Quantity quantity = conductor::QuantityOfCheck(check.name);
        table.rows.push_back({check.name, Shown(quantity, check.value),
                              Shown(quantity, check.limit),
                              std::string(conductor::ShapeOf(quantity).unit),
                              Shown(Quantity::Margin, check.margin_percent),
                              std::string(conductor::TitleOf(check.result))});
    }
    return table;
}

std::string VerdictText(const ChecksResult& result) {
    using conductor::CheckResult;
    switch (result.verdict) {
        case CheckResult::Pass:
            return "Verdict: PASS";
        case CheckResult::Fail:
            return "Verdict: FAIL";
        case CheckResult::NotHeld:
            break;
    }
    return "Verdict: not held (no check can decide)";
}

}  // namespace ui
