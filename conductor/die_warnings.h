#pragma once
// The warnings about single dies, each naming its die, in die order.

#include <span>
#include <string>
#include <vector>

#include "conductor/chain_dies.h"
#include "conductor/checks_result.h"
#include "conductor/settings.h"

namespace conductor {

// Above this coverage a layer laid at 8 to 10 times the diameter may not close.
inline constexpr double kLayerCloseCoveragePercent = 95;

std::vector<std::string> DieWarnings(std::span<const DieResult> dies, std::span<const Die> inputs,
                                     const PlantLimits& limits);

}  // namespace conductor
