#pragma once
// IEC 60228 class 2 (stranded conductors) as this program holds it: per nominal size the least
// number of wires and the largest resistance at 20 °C. data/iec60228-class2.csv is the same
// table as text, with a test that keeps the two equal.

#include <optional>
#include <span>
#include <string_view>

namespace conductor {

// A least wire count as the table holds it: a count, a count not held here (an empty cell), or
// a construction the standard does not have at that size ("-").
struct WireCountCell {
    enum class State { Held, NotHeld, NoSuchConstruction };
    State state;
    int count = 0;  // Held only

    bool operator==(const WireCountCell&) const = default;
};

constexpr WireCountCell Count(int wires) {
    return {WireCountCell::State::Held, wires};
}
inline constexpr WireCountCell kNotHeld{WireCountCell::State::NotHeld};
inline constexpr WireCountCell kNoSuchConstruction{WireCountCell::State::NoSuchConstruction};

// One size; a resistance that is not held (an empty cell) is nothing.
struct Iec60228Row {
    std::string_view nominal;  // the size as the standard names it: "0.5", "95"
    double nominal_mm2;
    WireCountCell min_wires_circular_cu;
    WireCountCell min_wires_circular_al;
    WireCountCell min_wires_compacted_cu;
    WireCountCell min_wires_compacted_al;
    std::optional<double> r20_max_cu_plain;   // ohm/km
    std::optional<double> r20_max_cu_coated;  // ohm/km, metal-coated copper
    std::optional<double> r20_max_al;         // ohm/km
    std::string_view source;                  // how the row was checked
};

// Every size of the table, smallest first.
std::span<const Iec60228Row> Iec60228Class2();

}  // namespace conductor
