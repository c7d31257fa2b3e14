#pragma once
// crcalc plan over a list of nominal sizes: each size's request, and what the planner found.

#include <string>

#include "conductor/planner.h"

namespace cli {

struct SizeRequest {
    std::string nominal;             // as typed: "95", "1/0"
    conductor::PlanRequest request;  // for that size
    // Why the planner's validator refuses the request of this size of a list (the options
    // need a layer the size has not, say); empty when valid. The size then has no plan.
    std::string refusal;
};

struct SizePlans {
    std::string nominal;
    conductor::PlanResult result;  // no plans: the reason says why
};

}  // namespace cli
