#pragma once
// crcalc plan over a list of nominal sizes: each size's request, and what the planner found.

#include <string>

#include "conductor/planner.h"

namespace cli {

struct SizeRequest {
    std::string nominal;             // as typed: "95", "1/0"
    conductor::PlanRequest request;  // a valid one, for that size
};

struct SizePlans {
    std::string nominal;
    conductor::PlanResult result;  // no plans: the reason says why
};

}  // namespace cli
