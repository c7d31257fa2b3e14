#pragma once
// The conductor checks: from the valid dies of a chain and the settings to everything the checks
// window, crcalc and the calculation sheet show. Double precision with the true π; the
// calculation window's own 32-bit results are a separate computation.

#include <span>

#include "conductor/chain_dies.h"
#include "conductor/checks_result.h"
#include "conductor/plant.h"
#include "conductor/settings.h"

namespace conductor {

// Throws std::invalid_argument with SettingsError's message when the settings are not valid.
// Without a die the result holds no conductor, no check, the warning "no valid die" and the
// verdict "not held". With a plant, the chain is also checked against its tooling (die in
// stock, wire drawn, strander cage, after the other checks) and the conductor priced; without
// one those checks are not held.
ChecksResult CheckConductor(std::span<const Die> dies, const Settings& settings,
                            const Plant* plant = nullptr);

}  // namespace conductor
