/*
 * Turns the results of the checks into text cells, with one set of cells for a die, a layer, a
 * check or the whole conductor. A measured number goes through SetShaped, which takes its text
 * from the quantity chosen and the marks asked for, and tells the cells whether a value was there.
 * For the conductor, ConductorValues fills the cells first; lists of ConductorLine then pick and
 * label the rows to show, and QuantityOf supplies both the shape and the unit, so that value and
 * unit agree.
 */
#include "report/conductor_tables.h"

#include <optional>

#include "conductor/plant_checks.h"
#include "conductor/text_format.h"
#include "report/check_shape.h"

namespace report {
namespace {

using conductor::Quantity;

// The cell of a quantity in its shape; no value is the no-value mark.
template <typename Name>
void SetShaped(Cells<Name>& cells, Name name, Marks marks, Quantity quantity,
               const std::optional<double>& value, bool approximate = false) {
    // The last argument keeps apart a text that stands for a value and one that is only the
    // no-value mark.
    cells.Set(name, Shaped(quantity, value, marks, approximate), value.has_value());
}

std::string YesNo(bool value) {
    return value ? "yes" : "no";
}

DieCells DieRow(const conductor::DieResult& die, Marks marks) {
    // The strand's approximation is passed on to the strand diameters, the diameter reduction and
    // the layer's most wires and coverage; the other cells, such as bore, areas and ratio, are
    // shaped without it. A new column must choose one or the other.
    const bool near = die.strand_approximate;
    DieCells cells;
    cells.Set(DieColumn::Die, std::to_string(die.die));
    cells.Set(DieColumn::WiresJoining, std::to_string(die.wires_joining));
    cells.Set(DieColumn::WiresTotal, std::to_string(die.wires_total));
    SetShaped(cells, DieColumn::StrandIn, marks, Quantity::Diameter, die.strand_diameter_in_mm,
              near);
    SetShaped(cells, DieColumn::Bore, marks, Quantity::Diameter, die.bore_diameter_mm);
    SetShaped(cells, DieColumn::DiameterReduction, marks, Quantity::Reduction,
              die.diameter_reduction_percent, near);
    // Three states: this asks whether there is an answer at all, not whether the strand touches.
    // No answer gives the mark, an answer of false gives "no".
    if (die.touches_strand) {
        cells.Set(DieColumn::TouchesStrand, YesNo(*die.touches_strand));
    } else {
        cells.Set(DieColumn::TouchesStrand, std::string(NoValueMark(marks)), false);
    }
    SetShaped(cells, DieColumn::StrandOut, marks, Quantity::Diameter, die.strand_diameter_out_mm,
              near);
    SetShaped(cells, DieColumn::AreaIn, marks, Quantity::Area, die.area_in_mm2);
    SetShaped(cells, DieColumn::AreaOut, marks, Quantity::Area, die.area_out_mm2);
    SetShaped(cells, DieColumn::BoreArea, marks, Quantity::Area, die.bore_area_mm2);
    SetShaped(cells, DieColumn::Ratio, marks, Quantity::Ratio, die.cr);
    SetShaped(cells, DieColumn::Fill, marks, Quantity::Fill, die.fill_percent);
    SetShaped(cells, DieColumn::PassElongation, marks, Quantity::Elongation,
              die.pass_elongation_percent);
    SetShaped(cells, DieColumn::AreaReduction, marks, Quantity::Reduction,
              die.area_reduction_percent);
    SetShaped(cells, DieColumn::CoreElongation, marks, Quantity::Elongation,
              die.cumulative_elongation_percent);
    // SetShaped takes an optional double, so the wire count is converted; a missing count stays
    // missing instead of becoming 0.
    const std::optional<double> most =
        die.layer_max_wires ? std::optional<double>(*die.layer_max_wires) : std::nullopt;
    SetShaped(cells, DieColumn::LayerMostWires, marks, Quantity::Wires, most, near);
    SetShaped(cells, DieColumn::LayerCoverage, marks, Quantity::Coverage,
              die.layer_coverage_percent, near);
    SetShaped(cells, DieColumn::CoreNeeded, marks, Quantity::Diameter, die.layer_core_needed_mm);
    return cells;
}

// The quantity of each of the conductor's rows that holds one; the others are counts and words.
std::optional<Quantity> QuantityOf(ConductorRow row) {
    // No default case: the rows without a quantity are listed by name at the end, so a compiler
    // that warns of unhandled enumerators can point to a row added without a choice here.
    // ConductorValues dereferences the answer for the rows it shapes, so none of those may end up
    // among the last cases.
    switch (row) {
        case ConductorRow::Diameter:
            return Quantity::Diameter;
        case ConductorRow::Area:
        case ConductorRow::NominalArea:
        case ConductorRow::LeastMetal:
        case ConductorRow::SpareMetal:
        case ConductorRow::MeasuredMetal:
            return Quantity::Area;
        case ConductorRow::Fill:
            return Quantity::Fill;
        case ConductorRow::ResistanceMargin:
            return Quantity::Margin;
        case ConductorRow::ElongationBeyondModel:
            return Quantity::Elongation;
        // ConductorValues writes the target diameter itself, as a band, but UnitOf still needs its
        // quantity.
        case ConductorRow::TargetDiameter:
        case ConductorRow::DiameterDeviation:
            return Quantity::Diameter;
        case ConductorRow::DiameterDeviationPercent:
        case ConductorRow::MassDeviationPercent:
            return Quantity::Deviation;
        case ConductorRow::TargetMass:
        case ConductorRow::MassDeviation:
            return Quantity::Mass;
        case ConductorRow::R20:
        case ConductorRow::R20Max:
        case ConductorRow::MeasuredR20:
            return Quantity::Resistance;
        case ConductorRow::Mass:
        case ConductorRow::SpareMass:
            return Quantity::Mass;
        case ConductorRow::CostPerKm:
            return Quantity::Cost;
        case ConductorRow::Wires:
        case ConductorRow::Construction:
        case ConductorRow::Compacted:
        case ConductorRow::NominalSize:
        case ConductorRow::LeastWires:
            break;
    }
    return std::nullopt;
}

// The band as "least–largest", or its one value when both ends are the same.
std::string TargetDiameterText(const conductor::ConductorResult& made, Marks marks) {
    const std::string least = Shaped(Quantity::Diameter, made.target_diameter_min_mm, marks);
    // The numbers are compared, not their texts. When both ends are missing they count as equal
    // too, so without a target the result is the no-value mark alone. A band from 10 to 12 goes on
    // to show both ends, joined by a plain hyphen in Ascii and by an en dash otherwise.
    if (made.target_diameter_min_mm == made.target_diameter_max_mm) {
        return least;
    }
    return least + (marks == Marks::Ascii ? "-" : "–") +
           Shaped(Quantity::Diameter, made.target_diameter_max_mm, marks);
}

}  // namespace

std::vector<DieCells> DieRows(const conductor::ChecksResult& result, Marks marks) {
    std::vector<DieCells> rows;
    for (const conductor::DieResult& die : result.dies) {
        rows.push_back(DieRow(die, marks));
    }
    return rows;
}

std::vector<LayerCells> LayerRows(const conductor::ChecksResult& result, Marks marks) {
    std::vector<LayerCells> rows;
    for (const conductor::LayerResult& layer : result.layers) {
        LayerCells cells;
        cells.Set(LayerColumn::Die, std::to_string(layer.die));
        cells.Set(LayerColumn::Wires, std::to_string(layer.wires));
        SetShaped(cells, LayerColumn::WireIn, marks, Quantity::Diameter, layer.wire_diameter_in_mm);
        SetShaped(cells, LayerColumn::WireOut, marks, Quantity::Diameter,
                  layer.wire_diameter_out_mm);
        SetShaped(cells, LayerColumn::Elongation, marks, Quantity::Elongation,
                  layer.cumulative_elongation_percent);
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::vector<CheckCells> CheckRows(const conductor::ChecksResult& result, Marks marks) {
    std::vector<CheckCells> rows;
    for (const conductor::Check& check : result.checks) {
        // The name alone decides how value and limit are shaped and which unit stands beside them,
        // so the three agree. The margin is a percentage and takes the Margin shape whatever the
        // check.
        const Quantity quantity = QuantityOfCheck(check.name);
        CheckCells cells;
        cells.Set(CheckColumn::Check, check.name);
        SetShaped(cells, CheckColumn::Value, marks, quantity, check.value);
        SetShaped(cells, CheckColumn::Limit, marks, quantity, check.limit);
        cells.Set(CheckColumn::Unit, std::string(conductor::ShapeOf(quantity).unit));
        SetShaped(cells, CheckColumn::Margin, marks, Quantity::Margin, check.margin_percent);
        cells.Set(CheckColumn::Result, std::string(conductor::TitleOf(check.result)));
        rows.push_back(std::move(cells));
    }
    return rows;
}

// Shapes all the checks first and then drops those that do not apply, so the order is kept but a
// row's index may no longer be that of its check in the result.
std::vector<CheckCells> ShownCheckRows(const conductor::ChecksResult& result, Marks marks) {
    const conductor::Target& target = result.settings.target;
    const bool plant = result.plant_given;
    std::vector<CheckCells> rows = CheckRows(result, marks);
    // The test reads the name back from the Check cell, which therefore has to hold the check's
    // plain name as CheckRows sets it. With no plant and only a diameter target, the three plant
    // checks and the mass target check go; the diameter check stays, even when it has no value.
    std::erase_if(rows, [&target, plant](const CheckCells& row) {
        const std::string& name = row[CheckColumn::Check];
        const bool plantCheck = name == conductor::kDieInStockCheck ||
                                name == conductor::kWireDrawnCheck || name == conductor::kCageCheck;
        return (name == conductor::kDiameterTargetCheck && !target.diameter) ||
               (name == conductor::kMassTargetCheck && !target.mass) || (plantCheck && !plant);
    });
    return rows;
}

ConductorCells ConductorValues(const conductor::ConductorResult& made, Marks marks) {
    using Row = ConductorRow;
    ConductorCells cells;
    // Only for rows to which QuantityOf gives a quantity: otherwise an empty optional is
    // dereferenced, which is undefined. Counts and words are set directly instead.
    const auto shaped = [&](Row row, const std::optional<double>& value, bool near = false) {
        SetShaped(cells, row, marks, *QuantityOf(row), value, near);
    };
    shaped(Row::Diameter, made.diameter_mm, made.diameter_approximate);
    shaped(Row::Area, made.area_mm2);
    shaped(Row::Fill, made.fill_percent, made.diameter_approximate);
    cells.Set(Row::Wires, std::to_string(made.wires));
    cells.Set(Row::Construction, made.construction);
    cells.Set(Row::Compacted, YesNo(made.compacted));
    shaped(Row::R20, made.r20_ohm_per_km);
    shaped(Row::Mass, made.mass_kg_per_km);
    cells.Set(Row::NominalSize, made.nominal_size.value_or(std::string(NoValueMark(marks))),
              made.nominal_size.has_value());
    shaped(Row::NominalArea, made.nominal);
    shaped(Row::R20Max, made.r20_max_ohm_per_km);
    shaped(Row::ResistanceMargin, made.resistance_margin_percent);
    shaped(Row::LeastMetal, made.area_min_mm2);
    cells.Set(Row::LeastWires, conductor::WireCountText(made.min_wires));
    shaped(Row::SpareMetal, made.spare_area_mm2);
    shaped(Row::SpareMass, made.spare_mass_kg_per_km);
    shaped(Row::MeasuredR20, made.r20_measured_ohm_per_km);
    shaped(Row::MeasuredMetal, made.area_measured_mm2);
    shaped(Row::ElongationBeyondModel, made.elongation_beyond_model_percent);
    // The text may join two numbers, so SetShaped cannot make it and the flag is given by hand;
    // the least end alone decides whether there is a target, as it does in TargetLines.
    cells.Set(Row::TargetDiameter, TargetDiameterText(made, marks),
              made.target_diameter_min_mm.has_value());
    shaped(Row::DiameterDeviation, made.diameter_deviation_mm);
    shaped(Row::DiameterDeviationPercent, made.diameter_deviation_percent);
    shaped(Row::TargetMass, made.target_mass_kg_per_km);
    shaped(Row::MassDeviation, made.mass_deviation_kg_per_km);
    shaped(Row::MassDeviationPercent, made.mass_deviation_percent);
    shaped(Row::CostPerKm, made.cost_per_km);
    return cells;
}

// Each target brings its own three lines, and none when it is not set, so the list has 0, 3 or 6
// entries. The two deviations share a label and are told apart by their units, since one row holds
// the amount and the other the percentage.
std::vector<ConductorLine> TargetLines(const conductor::ConductorResult& made) {
    std::vector<ConductorLine> lines;
    if (made.target_diameter_min_mm) {
        lines.insert(lines.end(), {{"target diameter", ConductorRow::TargetDiameter},
                                   {"diameter deviation", ConductorRow::DiameterDeviation},
                                   {"diameter deviation", ConductorRow::DiameterDeviationPercent}});
    }
    if (made.target_mass_kg_per_km) {
        lines.insert(lines.end(), {{"reference mass", ConductorRow::TargetMass},
                                   {"mass deviation", ConductorRow::MassDeviation},
                                   {"mass deviation", ConductorRow::MassDeviationPercent}});
    }
    return lines;
}

std::string_view UnitOf(ConductorRow row) {
    const std::optional<Quantity> quantity = QuantityOf(row);
    return quantity ? conductor::ShapeOf(*quantity).unit : std::string_view();
}

std::vector<std::vector<std::string>> QuantityValueUnit(std::span<const ConductorLine> lines,
                                                        const ConductorCells& made) {
    std::vector<std::vector<std::string>> rows;
    for (const ConductorLine& line : lines) {
        rows.push_back({std::string(line.quantity), made[line.row], std::string(UnitOf(line.row))});
    }
    return rows;
}

std::string CostUnit(const conductor::ConductorResult& made) {
    return made.currency ? *made.currency + "/km" : "per km";
}

std::vector<std::vector<std::string>> ConductorTableRows(std::span<const ConductorLine> lines,
                                                         const conductor::ConductorResult& made,
                                                         Marks marks) {
    const ConductorCells cells = ConductorValues(made, marks);
    std::vector<std::vector<std::string>> rows = QuantityValueUnit(lines, cells);
    // The loop runs over a temporary whose rows own their strings, so they can be moved out, and
    // the list from TargetLines may be gone by then.
    for (std::vector<std::string>& line : QuantityValueUnit(TargetLines(made), cells)) {
        rows.push_back(std::move(line));
    }
    // Added here rather than through a ConductorLine, because its unit depends on the result's
    // currency and not on the row alone.
    if (made.cost_per_km) {
        rows.push_back({"cost per km", cells[ConductorRow::CostPerKm], CostUnit(made)});
    }
    return rows;
}

}  // namespace report
