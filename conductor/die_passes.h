#pragma once
// What each die does to the strand: areas, ratio, fill, elongation, diameters and the fit of
// the layer it adds, and what becomes of each layer's wires by the last die.

#include <span>
#include <vector>

#include "conductor/chain_dies.h"
#include "conductor/checks_result.h"

namespace conductor {

struct ChainPasses {
    std::vector<DieResult> dies;
    std::vector<LayerResult> layers;
};

ChainPasses ComputeDiePasses(std::span<const Die> dies);

}  // namespace conductor
