#pragma once
// crcalc plan --targets: the rows of a maker's catalogue as the requests of their sizes, each
// planned to its diameter, and the plans checked against the row's target.

#include <optional>
#include <string>
#include <vector>

#include "cli/plan_sizes.h"
#include "conductor/plant.h"

namespace cli {

// The request of each row of the catalogue at path, in order: the options' request (whose
// settings hold the standard, material and stranding factor asked) with the row's size,
// material and target, the reference mass within the tolerance. The columns are found by the
// header's names; a row that cannot be read keeps why as its refusal, and an empty one is
// skipped. A one-line problem when the file cannot be read, its header names no nominal_mm2,
// it holds no row, or the tolerance is out of range.
std::optional<std::string> CatalogueRequests(const std::string& path, double massTolerancePercent,
                                             const conductor::PlanRequest& options,
                                             std::vector<SizeRequest>& sizes);

// The plans' checks done again with the target given (nothing keeps each plan's own) and
// against the plant (or none): the target's and the plant's checks and findings join them, and
// the verdict follows.
void Recheck(std::vector<conductor::Plan>& plans, const std::optional<conductor::Target>& target,
             const conductor::Plant* plant);

}  // namespace cli
