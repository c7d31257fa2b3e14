#pragma once
// crcalc plan --csv: one row per size, its best plan or the reason it has none.

#include <string>
#include <vector>

#include "cli/plan_sizes.h"

namespace cli {

// A header row, then per size: nominal, wires, construction, the distinct wire sizes, the bores,
// diameter, mass, R20, margin, the fill of each die (lists parted by blanks), the warnings
// (parted by "; ") and the reason, empty when it has a plan. The rows of a catalogue add their
// row number first, the material after the nominal, and before the reason the target diameter,
// the best plan's deviation from it in %, the reference mass and its deviation in %. Numbers in
// the shapes of the plans' texts, with a point; rows ended by CR LF. Planned against a plant, the
// cost per km, its currency and the new tooling needed (parted by "; ") stand before the reason.
std::string SizesCsv(const std::vector<SizePlans>& sizes, bool plant = false);

}  // namespace cli
