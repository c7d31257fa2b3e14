#pragma once
// The bore designer: for dies whose bore is asked for, the bore diameter on a 0.001 grid whose
// compacting ratio, with every die before it as the chain computes it, is closest to a wanted
// ratio.

#include <string>
#include <vector>

#include "core/die_chain.h"

namespace core {

struct DesignedChain {
    bool ok = false;
    // The inputs with every asked-for bore filled in ("12.345"), when ok.
    ChainInputs inputs{};
    // Why not, naming the die ("die 2: no bore gives a compacting ratio of 0.920"), when not ok.
    std::string error;
};

// dies: the inputs in order (at most five); a bore text of "?" asks for the bore of that die.
// wantedRatios: one per asked-for die in order, or one for all of them; each within 0.01 to 2.
// A tie between two bores takes the larger one. Not ok when no die asks for its bore, the
// ratios do not match the asked-for dies, or an asked-for die or one before it cannot be valid.
DesignedChain DesignBores(const std::vector<DieInputTexts>& dies,
                          const std::vector<float>& wantedRatios, float piValue);

}  // namespace core
