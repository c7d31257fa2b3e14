#pragma once
// The finished conductor against the target it is made to: its diameter against the band and
// its mass against the reference within the tolerance.

#include <array>

#include "conductor/checks_result.h"
#include "conductor/settings.h"

namespace conductor {

// Fills in the conductor's deviations from the target and answers the checks "diameter to
// target" and "mass to target", each not held without its part of the target. The margin of
// each is to the nearer edge, as a percentage of the band's middle or of the reference mass,
// negative outside.
std::array<Check, 2> CheckAgainstTarget(ConductorResult& conductor, const Target& target);

}  // namespace conductor
