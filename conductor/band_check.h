#pragma once
// A value checked against a band, as the target's diameter and mass and the standard's diameter
// band are, and a check that has nothing to decide.

#include <optional>
#include <string_view>

#include "conductor/checks_result.h"

namespace conductor {

// A value within [low, high] passes: the limit is the nearer edge, the margin to it a
// percentage of the reference, negative outside.
Check WithinBand(std::string_view name, double value, double low, double high, double reference);

// A check that decides nothing, showing the value it would have checked.
Check NotHeldCheck(std::string_view name, std::optional<double> value);

}  // namespace conductor
