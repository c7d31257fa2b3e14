#pragma once
// A value checked against a band, as the target's diameter and mass and the standard's diameter
// band are, and a check that has nothing to decide.

#include <optional>
#include <string_view>

#include "conductor/checks_result.h"

namespace conductor {

// A value within [low, high] passes: the limit is the nearer edge, the margin to it a
// percentage of the reference, negative outside. A value within slack of an edge stands on it.
Check WithinBand(std::string_view name, double value, double low, double high, double reference,
                 double slack = 0);

// A diameter comes from a bore kept as a 32-bit float: 11.8 is kept as 11.8000002, which stands
// on a band's edge of 11.8 as typed, not outside it. The slack for such a diameter.
double KeptDiameterSlack(double mm);

// A check that decides nothing, showing the value it would have checked.
Check NotHeldCheck(std::string_view name, std::optional<double> value);

}  // namespace conductor
