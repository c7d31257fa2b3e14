#pragma once
// The metal a plan may hold, from the margin, the reference mass and the target diameter, and
// why a whole request cannot be met by its target.

#include <limits>
#include <optional>
#include <string>

#include "conductor/planner.h"

namespace conductor {

// The fills a die may take when it sets the finished diameter: the planner's range, narrowed
// by the plant's limits; a circular conductor's last die only sizes it, at most 0.80.
struct FillRange {
    double min;
    double max;
};

FillRange LastFillRange(const Settings& settings, bool circular);

// The metal of a plan, in mm².
struct MetalWindow {
    double least;
    double most = std::numeric_limits<double>::infinity();
};

// The least metal is the margin's; the reference mass bounds it on both sides, the target
// diameter by the fills its bores accept.
MetalWindow WindowOf(const PlanRequest& request, double areaNeeded, FillRange last);

// What asks for that least metal: "a margin of 2 % needs", or "the reference mass of 843 kg/km
// (±3 %) asks" when the mass asks for more than the margin.
std::string LeastMetalCause(const PlanRequest& request, double areaNeeded, double least);

// Why the margin, the reference mass and the target diameter leave no metal, with the diameter
// or mass that would do; nothing when they leave some.
std::optional<std::string> TargetRefusal(const PlanRequest& request, double areaNeeded,
                                         FillRange last);

}  // namespace conductor
