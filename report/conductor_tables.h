#pragma once
// The die, layer, conductor and check tables of a checks' result, built once for every face:
// each cell in its quantity's shape, with the face's marks. A face picks the cells it shows, in
// its own order and under its own heads.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conductor/checks_result.h"
#include "report/quantity_shape.h"

namespace report {

enum class DieColumn {
    Die,
    WiresJoining,
    WiresTotal,
    StrandIn,
    Bore,
    DiameterReduction,
    TouchesStrand,  // "yes", "no"
    StrandOut,
    AreaIn,
    AreaOut,
    BoreArea,
    Ratio,
    Fill,
    PassElongation,
    AreaReduction,
    CoreElongation,  // of the wires of die 1
    LayerMostWires,
    LayerCoverage,
    CoreNeeded,  // by a layer that does not fit
};

enum class LayerColumn { Die, Wires, WireIn, WireOut, Elongation };

enum class CheckColumn { Check, Value, Limit, Unit, Margin, Result };

// The finished conductor's quantities, each a row of quantity, value and unit.
enum class ConductorRow {
    Diameter,
    Area,
    Fill,
    Wires,
    Construction,
    Compacted,
    R20,
    Mass,
    NominalSize,
    NominalArea,
    R20Max,
    ResistanceMargin,
    LeastMetal,
    LeastWires,  // "15", "not held", "no such construction"
    SpareMetal,
    SpareMass,
    MeasuredR20,
    MeasuredMetal,
    ElongationBeyondModel,
    TargetDiameter,  // "11.600–12.000", or one value
    DiameterDeviation,
    DiameterDeviationPercent,
    TargetMass,  // the reference mass
    MassDeviation,
    MassDeviationPercent,
    CostPerKm,  // of the metal, at the plant's price
};

// The texts of one row of a table, looked up by their column (or of the conductor, by its
// quantity), and whether each holds a value or the no-value mark.
template <typename Name>
class Cells {
  public:
    void Set(Name name, std::string text, bool held = true) {
        const std::size_t index = IndexOf(name);
        if (index >= texts_.size()) {
            texts_.resize(index + 1);
            held_.resize(index + 1, false);
        }
        texts_[index] = std::move(text);
        held_[index] = held;
    }
    const std::string& operator[](Name name) const { return texts_.at(IndexOf(name)); }
    bool Holds(Name name) const { return held_.at(IndexOf(name)); }
    // Every text in the order of the names.
    const std::vector<std::string>& Texts() const& { return texts_; }
    std::vector<std::string> Texts() && { return std::move(texts_); }

  private:
    static std::size_t IndexOf(Name name) { return static_cast<std::size_t>(name); }

    std::vector<std::string> texts_;
    std::vector<bool> held_;
};

using DieCells = Cells<DieColumn>;
using LayerCells = Cells<LayerColumn>;
using CheckCells = Cells<CheckColumn>;
using ConductorCells = Cells<ConductorRow>;

// A row per die, per layer and per check, in the result's order.
std::vector<DieCells> DieRows(const conductor::ChecksResult& result, Marks marks);
std::vector<LayerCells> LayerRows(const conductor::ChecksResult& result, Marks marks);
std::vector<CheckCells> CheckRows(const conductor::ChecksResult& result, Marks marks);
// The rows of the checks a page shows: all but the target's checks of a part not given and the
// plant's checks without a plant, which say nothing there.
std::vector<CheckCells> ShownCheckRows(const conductor::ChecksResult& result, Marks marks);
ConductorCells ConductorValues(const conductor::ConductorResult& made, Marks marks);

// The unit of the conductor's quantity, "" for a count or words.
std::string_view UnitOf(ConductorRow row);

// A row of the conductor as a face names it.
struct ConductorLine {
    std::string_view quantity;
    ConductorRow row;
};

// The lines of the target that the conductor is checked against, each face's alike: those of
// the diameter while a band is given, those of the mass while a reference is; none without.
std::vector<ConductorLine> TargetLines(const conductor::ConductorResult& made);

// The face's lines of the conductor, each as quantity, value and unit.
std::vector<std::vector<std::string>> QuantityValueUnit(std::span<const ConductorLine> lines,
                                                        const ConductorCells& made);

// The unit of the cost per km: "EUR/km", "per km" when the plant names no currency.
std::string CostUnit(const conductor::ConductorResult& made);

// The conductor's table of a face, as quantity, value and unit: the face's own lines, then the
// target's, then the cost per km while the plant prices the metal.
std::vector<std::vector<std::string>> ConductorTableRows(std::span<const ConductorLine> lines,
                                                         const conductor::ConductorResult& made,
                                                         Marks marks);

// A column as a face shows it: its head, and its cell taken from the row's cells, one of them
// or several joined.
template <typename Name>
struct FaceColumn {
    std::string_view heading;
    std::function<std::string(const Cells<Name>&)> cell;
};

// The column that shows one cell as it is.
template <typename Name>
FaceColumn<Name> Showing(std::string_view heading, Name name) {
    return {heading, [name](const Cells<Name>& cells) { return cells[name]; }};
}

template <typename Name>
std::vector<std::string> HeadingsOf(std::span<const FaceColumn<Name>> columns) {
    std::vector<std::string> headings;
    for (const FaceColumn<Name>& column : columns) {
        headings.emplace_back(column.heading);
    }
    return headings;
}

// Every text of each row, in the order of the columns.
template <typename Name>
std::vector<std::vector<std::string>> AllTexts(const std::vector<Cells<Name>>& rows) {
    std::vector<std::vector<std::string>> table;
    for (const Cells<Name>& row : rows) {
        table.push_back(row.Texts());
    }
    return table;
}

// The named texts of each row, in the order of the names.
template <typename Name>
std::vector<std::vector<std::string>> Picked(const std::vector<Cells<Name>>& rows,
                                             std::span<const Name> names) {
    std::vector<std::vector<std::string>> table;
    for (const Cells<Name>& row : rows) {
        std::vector<std::string> texts;
        for (const Name name : names) {
            texts.push_back(row[name]);
        }
        table.push_back(std::move(texts));
    }
    return table;
}

// The face's columns of each row.
template <typename Name>
std::vector<std::vector<std::string>> Tabulated(std::span<const FaceColumn<Name>> columns,
                                                const std::vector<Cells<Name>>& rows) {
    std::vector<std::vector<std::string>> table;
    for (const Cells<Name>& row : rows) {
        std::vector<std::string> cells;
        for (const FaceColumn<Name>& column : columns) {
            cells.push_back(column.cell(row));
        }
        table.push_back(std::move(cells));
    }
    return table;
}

}  // namespace report
