#pragma once
// crcalc conductor's JSON: one object per check, with the keys that scripts rely on.

#include <optional>
#include <string>
#include <vector>

#include "cli/plan_sizes.h"
#include "conductor/checks_result.h"
#include "conductor/planner.h"
#include "platform/os/plant_folder.h"

namespace cli {

// Every object begins with "plant": the name and the SHA-256 of the plant checked against, or
// null without one. Under each die, "in_stock" (null without a die stock) and
// "nearest_bores_mm": the stock bores just below and just above a bore not in stock, either
// null when the stock has none on that side, or null as a whole.

// The object of a result, numbers in full double precision, null where a value does not apply.
// With a row number (many chains from --input) it begins with "row" and stands on one line;
// otherwise it is indented by two blanks. Ends with a line end.
std::string ConductorJson(const conductor::ChecksResult& result, const os::PlantReading& plant,
                          std::optional<long> row = std::nullopt);

// crcalc plan's {"plans": [...]}: per plan its dies (bore and wire in mm as the texts the
// window holds, and the wire count), then the conductor, checks, warnings and verdict under
// the keys of ConductorJson. Indented by two blanks, ended by a line end.
std::string PlansJson(const std::vector<conductor::Plan>& plans, const os::PlantReading& plant);

// crcalc plan's {"sizes": [...]} for a list of sizes: per size its nominal, its plans as
// PlansJson writes each, and the reason it has none (null when it has plans). A catalogue's
// row adds after the nominal its row number, material, target diameter band and reference mass
// (null where the row gives none).
std::string SizesJson(const std::vector<SizePlans>& sizes, const os::PlantReading& plant);

}  // namespace cli
