#pragma once
// The geometry of round wires laid around a core: the strand of the first die, how many wires
// a layer holds, and the construction as its layers.

#include <optional>
#include <span>
#include <string>

#include "conductor/chain_dies.h"

namespace conductor {

// The number of rings q when wires = 1 + 3q(q+1) (1, 7, 19, 37, 61, 91: a centred hexagon).
std::optional<int> HexagonalRings(int wires);

struct StrandStart {
    double diameter_mm;
    bool approximate;  // neither a centred hexagon nor one ring of 2 to 6 wires
};

// The strand diameter of the wires of die 1 before the die closes them.
StrandStart FirstStrandDiameter(int wires, double wire_mm);

struct LayerFit {
    int max_wires;  // the most wires of that diameter that lie side by side around the core
    double coverage_percent;
    std::optional<double> core_needed_mm;  // when the wires do not fit: the core they need
};

// Wires laid straight around a core of that diameter.
LayerFit FitLayer(double core_mm, double wire_mm, int wires);

// The wire counts joined by "+", die 1's centred hexagon as its rings: 7 then 12 is "1+6+12".
std::string Construction(std::span<const Die> dies);

}  // namespace conductor
