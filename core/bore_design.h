#pragma once
// The bore designer: for dies whose bore (or wire) is asked for, the diameter on a 0.001 grid
// whose compacting ratio, with every die before it as the chain computes it, is closest to a
// wanted ratio.

#include <string>
#include <vector>

#include "core/die_chain.h"

namespace core {

// Which diameter of a die is asked for.
enum class DesignedPart { Bore, Wire };

struct DesignedChain {
    bool ok = false;
    // The inputs with every asked-for diameter filled in ("12.345"), when ok.
    ChainInputs inputs{};
    // Why not, naming the die ("die 2: no bore gives a compacting ratio of 0.920"), when not ok.
    std::string error;
};

// dies: the inputs in order (at most five); a bore text of "?" asks for the bore of that die,
// a wire text of "?" for its wire. wantedRatios: one per asked-for die in order, or one for all
// of them; each within 0.01 to 2. A tie between two diameters takes the larger one. Not ok when
// no die asks for a diameter, a die asks for both, the ratios do not match the asked-for dies,
// or an asked-for die or one before it cannot be valid.
DesignedChain DesignBores(const std::vector<DieInputTexts>& dies,
                          const std::vector<float>& wantedRatios, float piValue);

}  // namespace core
