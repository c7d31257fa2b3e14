#pragma once
// How every face writes each quantity of the checks (the checks window, the calculation sheet,
// crcalc and the planner): its decimals and unit, and the marks of no value and of an
// approximate value.

#include <optional>
#include <string>
#include <string_view>

namespace conductor {

enum class Quantity {
    Diameter,    // of a strand, a bore, a wire or a core
    Area,        // of metal, a bore, a nominal size
    Ratio,       // the compacting ratio CR
    Fill,        // the fill factor
    Coverage,    // the share of its core that a layer covers
    Reduction,   // of the diameter or the area at a die
    Elongation,  // of a pass, of the core, of a layer, beyond the model
    Margin,      // of a check
    Resistance,  // R20, R20 max, a measured R20
    Mass,        // of the conductor or of the metal to spare
    Wires,       // a wire count
    Number,      // a value of no kind named here
};

struct QuantityShape {
    std::string_view unit;
    int decimals;
};

QuantityShape ShapeOf(Quantity quantity);

// The windows and the sheet write "–" for no value and "≈" before an approximate one; crcalc
// writes the ASCII "-" and "~", for terminals and spreadsheets.
enum class Marks { Typeset, Ascii };

constexpr std::string_view NoValueMark(Marks marks) {
    return marks == Marks::Ascii ? "-" : "–";
}

constexpr std::string_view ApproximateMark(Marks marks) {
    return marks == Marks::Ascii ? "~" : "≈";
}

// The value to the quantity's decimals, after the approximate mark when it is approximate;
// no value is the no-value mark.
std::string Shaped(Quantity quantity, const std::optional<double>& value, Marks marks,
                   bool approximate = false);

}  // namespace conductor
