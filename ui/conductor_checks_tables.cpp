/*
 * Turns the results of the conductor checks into tables of display text and a one-line verdict.
 * The die and layer tables are described by arrays of columns, each a heading with a function that
 * makes the cell's text, and one template walks them for the rows given. The conductor and check
 * tables are filled directly, as their rows are single quantities or checks. Optional numbers go
 * through one formatter that shows a missing value as a dash, so a table keeps its columns when
 * values are absent.
 */
#include "ui/conductor_checks_tables.h"

#include <functional>
#include <optional>
#include <span>

#include "core/conductor/check_shape.h"
#include "core/conductor/text_format.h"

namespace ui {

namespace {

using core::conductor::ChecksResult;
using core::conductor::DieResult;
using core::conductor::LayerResult;

constexpr const char* kNone = "–";

// A quantity shown to so many decimals; nothing shows as the dash.
std::string Shown(std::optional<double> value, int decimals, bool approximate = false) {
    if (!value) {
        return kNone;
    }
    // The mark stands directly before the number: 11.8 at 3 decimals, approximate, becomes
    // "≈11.800".
    return (approximate ? "≈" : "") + core::conductor::Fixed(*value, decimals);
}

// The heading is a bare pointer, so it must point to text that outlives the column, such as a
// literal.
template <typename Row>
struct Column {
    const char* heading;
    std::function<std::string(const Row&)> cell;
};

// Cells are added in column order, so each row has as many cells as there are headings. Without
// rows the table still has its headings.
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

// Without a most count the whole cell is a dash. Otherwise 6 joining wires of at most 6 at 98.5 %
// coverage read "6 / 6, 98.50 %", with the coverage marked ≈ when the strand diameter is
// approximate.
std::string Fit(const DieResult& die) {
    if (!die.layer_max_wires) {
        return kNone;
    }
    return std::to_string(die.wires_joining) + " / " + std::to_string(*die.layer_max_wires) + ", " +
           Shown(die.layer_coverage_percent, 2, die.strand_approximate) + " %";
}

// The approximate flag goes to the strand diameter, the diameter reduction and, in Fit, the
// coverage; the other cells are shown without the mark.
const Column<DieResult> kDieColumns[] = {
    {"die", [](const DieResult& d) { return std::to_string(d.die); }},
    {"wires joining / in all",
     [](const DieResult& d) {
         return std::to_string(d.wires_joining) + " / " + std::to_string(d.wires_total);
     }},
    {"strand in (mm)",
     [](const DieResult& d) { return Shown(d.strand_diameter_in_mm, 3, d.strand_approximate); }},
    {"bore (mm)", [](const DieResult& d) { return Shown(d.bore_diameter_mm, 3); }},
    {"diameter reduction (%)",
     [](const DieResult& d) {
         return Shown(d.diameter_reduction_percent, 2, d.strand_approximate);
     }},
    {"metal in (mm²)", [](const DieResult& d) { return Shown(d.area_in_mm2, 3); }},
    {"bore area (mm²)", [](const DieResult& d) { return Shown(d.bore_area_mm2, 3); }},
    {"CR", [](const DieResult& d) { return Shown(d.cr, 4); }},
    {"fill (%)", [](const DieResult& d) { return Shown(d.fill_percent, 2); }},
    {"pass elongation (%)", [](const DieResult& d) { return Shown(d.pass_elongation_percent, 2); }},
    {"area reduction (%)", [](const DieResult& d) { return Shown(d.area_reduction_percent, 2); }},
    {"core elongation (%)",
     [](const DieResult& d) { return Shown(d.cumulative_elongation_percent, 2); }},
    {"layer fit (wires / most, coverage)", Fit},
};

// Percentages take two decimals and millimetres three, as in the die columns, so the two tables
// can be compared directly.
const Column<LayerResult> kLayerColumns[] = {
    {"die", [](const LayerResult& l) { return std::to_string(l.die); }},
    {"wires", [](const LayerResult& l) { return std::to_string(l.wires); }},
    {"wire in (mm)", [](const LayerResult& l) { return Shown(l.wire_diameter_in_mm, 3); }},
    {"wire after the last die (mm)",
     [](const LayerResult& l) { return Shown(l.wire_diameter_out_mm, 3); }},
    {"elongation to the last die (%)",
     [](const LayerResult& l) { return Shown(l.cumulative_elongation_percent, 2); }},
};

// The count is read only in the Held state; in the other states a text takes its place, so a
// number without meaning is never shown.
std::string LeastWireCount(const core::conductor::WireCountCell& cell) {
    using State = core::conductor::WireCountCell::State;
    if (cell.state == State::Held) {
        return std::to_string(cell.count);
    }
    return cell.state == State::NotHeld ? "not held" : "no such construction";
}

// Decimals and unit of each check's value and limit.
}  // namespace

TextTable DieTable(const ChecksResult& result) {
    // The row type has to be named, because it cannot be deduced from an array passed where a span
    // is expected.
    return Tabulate<DieResult>(kDieColumns, result.dies);
}

TextTable LayerTable(const ChecksResult& result) {
    return Tabulate<LayerResult>(kLayerColumns, result.layers);
}

// Without a conductor the table has headings and no rows, and the empty optional is not
// dereferenced. Otherwise the same rows come in the same order, whichever values are known.
TextTable ConductorTable(const ChecksResult& result) {
    TextTable table{{"quantity", "value", "unit"}, {}};
    if (!result.conductor) {
        return table;
    }
    const core::conductor::ConductorResult& c = *result.conductor;
    // Marks the diameter and the fill factor only; the metal cross-section is shown as exact.
    const bool near = c.diameter_approximate;
    table.rows = {
        {"diameter", Shown(c.diameter_mm, 3, near), "mm"},
        {"metal cross-section", Shown(c.area_mm2, 3), "mm²"},
        {"fill factor", Shown(c.fill_percent, 2, near), "%"},
        {"wires", std::to_string(c.wires), ""},
        {"construction", c.construction, ""},
        {"compacted", c.compacted ? "yes" : "no", ""},
        {"R20", Shown(c.r20_ohm_per_km, 5), "Ω/km"},
        {"mass", Shown(c.mass_kg_per_km, 1), "kg/km"},
        {"nominal size", c.nominal_size.value_or(kNone), ""},
        {"nominal area", Shown(c.nominal, 3), "mm²"},
        {"R20 at most", Shown(c.r20_max_ohm_per_km, 5), "Ω/km"},
        {"resistance margin", Shown(c.resistance_margin_percent, 2), "%"},
        {"least metal (A_min)", Shown(c.area_min_mm2, 3), "mm²"},
        {"least wires", LeastWireCount(c.min_wires), ""},
        {"metal to spare", Shown(c.spare_area_mm2, 3), "mm²"},
        {"its mass", Shown(c.spare_mass_kg_per_km, 1), "kg/km"},
        {"measured R20", Shown(c.r20_measured_ohm_per_km, 5), "Ω/km"},
        {"metal it implies", Shown(c.area_measured_mm2, 3), "mm²"},
        {"elongation beyond the model", Shown(c.elongation_beyond_model_percent, 2), "%"},
    };
    return table;
}

TextTable CheckTable(const ChecksResult& result) {
    TextTable table{{"check", "value", "limit", "unit", "margin (%)", "result"}, {}};
    for (const core::conductor::Check& check : result.checks) {
        // Looked up by the check's name, so a renamed check needs its shape under the new name.
        // Value and limit share the decimals and the unit, while the margin has two decimals for
        // every check.
        const core::conductor::CheckShape shape = core::conductor::ShapeOfCheck(check.name);
        table.rows.push_back({check.name, Shown(check.value, shape.decimals),
                              Shown(check.limit, shape.decimals), std::string(shape.unit),
                              Shown(check.margin_percent, 2),
                              std::string(core::conductor::TitleOf(check.result))});
    }
    return table;
}

// NotHeld leaves the switch for the last line, so the function returns a text for a verdict of
// another value as well. There is no default case, which lets a compiler warn when a verdict is
// added.
std::string VerdictText(const ChecksResult& result) {
    using core::conductor::CheckResult;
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
