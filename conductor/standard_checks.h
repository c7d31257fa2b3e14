#pragma once
// The finished conductor against the standard's size: resistance, measured resistance, wire
// count and, under ASTM B496, the area; and the metal those imply.

#include <vector>

#include "conductor/checks_result.h"
#include "conductor/settings.h"

namespace conductor {

struct StandardFindings {
    std::vector<Check> checks;
    bool no_size_met;  // Auto found no size: less metal than the smallest size needs
};

// Fills in the conductor's fields that depend on the standard; the geometric ones (area,
// wires, compacted) must be there already. The settings must be valid.
StandardFindings CheckAgainstStandard(ConductorResult& conductor, const Settings& settings);

}  // namespace conductor
