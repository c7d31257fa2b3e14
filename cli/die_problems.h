#pragma once
// Why the calculation left a die without results, told the way a person would fix it.

#include <string>
#include <vector>

#include "cli/chain_results.h"

namespace cli {

// For each of the first shownDies dies that the calculation left without a ratio, in order:
// "die N: " and the first of the die's checks that fails ("the wire count is not a whole
// number"), or that an invalid die before it stopped the calculation. The calculation in rows
// decides which dies have results; this only explains it.
std::vector<std::string> UncomputedDieReasons(const core::ChainInputs& inputs,
                                              const ChainRows& rows, int shownDies);

// True when the calculation gave at least one of the first shownDies dies a result.
bool AnyDieComputed(const ChainRows& rows, int shownDies);

}  // namespace cli
