#pragma once
// The quantities of the checks, each with its unit and the decimals every text of it is written
// with: the tables of every face and the warnings' words alike.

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
    Deviation,   // from a target, as a percentage of it
    Resistance,  // R20, R20 max, a measured R20
    Mass,        // of the conductor or of the metal to spare
    Wires,       // a wire count
    Cost,        // of the metal per km, in the plant's currency, which names the unit
    Number,      // a value of no kind named here
};

struct QuantityShape {
    std::string_view unit;
    int decimals;
};

QuantityShape ShapeOf(Quantity quantity);

// The value to the quantity's decimals, with a point: Rounded(Quantity::Diameter, 7.2) is
// "7.200".
std::string Rounded(Quantity quantity, double value);

}  // namespace conductor
