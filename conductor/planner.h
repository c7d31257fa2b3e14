#pragma once
// The die-chain planner: from a nominal size, a material, the plant's bands of fill, coverage and
// reduction and an optional target to the chains of dies that pass the conductor checks with a
// resistance margin, ranked as a plant would choose them.
// Every plan offered is one that CheckConductor itself passed, from the texts the calculation
// window would hold.

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "conductor/checks_result.h"
#include "conductor/plan_options.h"
#include "conductor/plant.h"
#include "core/die_chain.h"

namespace conductor {

inline constexpr double kPlanFillMin = 0.80;
inline constexpr double kPlanFillMax = 0.99;

struct PlanRequest : PlanOptions {
    // Standard, material and stranding factor; the nominal size must be one of the standard's.
    // Their own plan options are not read.
    Settings settings;
};

// A die of a plan as the calculation window's texts ("7.25", "2.6", "7").
struct PlannedDie {
    std::string bore;
    std::string wire;
    int wires;
};

struct Plan {
    std::vector<PlannedDie> dies;
    ChecksResult checks;  // of the dies as typed into the window
    // What the plan says of itself beyond its checks ("planned as a circular conductor, ...");
    // empty when nothing. UTF-8.
    std::string note;
    int wire_sizes = 0;                    // distinct wire diameters of its dies
    double largest_reduction_percent = 0;  // the largest diameter reduction of its dies
    // The tooling it needs that the plant does not hold ("new die 11.40 mm"); empty when none
    // or without a plant.
    std::vector<std::string> needs{};
};

struct PlanResult {
    // Plans without warnings first, then fewer wire sizes, less metal, the smaller largest
    // reduction; no two alike (the same wires, every bore within 0.05 mm).
    std::vector<Plan> plans;
    std::string reason;    // when there is no plan: the rule that stopped it and by how much
    bool stopped = false;  // the search was stopped through its watch before it ended
};

// Lets another thread follow a planning and stop it.
struct PlanWatch {
    std::atomic<bool> stop{false};  // set to end the search early; the result is then stopped
    std::atomic<int> permille{0};   // how far the search has come, 0 to 1000
};

// "1+6+12" as its layers; nothing unless it is counts of 1 or more joined by "+".
std::optional<std::vector<int>> ParseLayers(const std::string& text);

// A one-line message naming the first value of the request out of range; nothing when valid.
std::optional<std::string> PlanRequestError(const PlanRequest& request);

// Throws std::invalid_argument with PlanRequestError's message for a request that is not valid.
// With a plant, the plans are checked against its tooling and each layer must fit a cage of its
// strander; a request wider than its die stock or wires drawn is also planned from them, those
// plans first, and a plan of the wider request says which new die or wire it needs.
PlanResult PlanChain(const PlanRequest& request, const Plant* plant = nullptr);
// The same, followed and stoppable through the watch.
PlanResult PlanChain(const PlanRequest& request, PlanWatch& watch, const Plant* plant = nullptr);

// The check whose margin a plan must meet: the resistance, or under ASTM B496 the area;
// nullptr when neither decides.
const Check* MarginCheck(const ChecksResult& result);

// The plan's dies as the fifteen input texts, the dies after it empty.
core::ChainInputs InputsOf(const Plan& plan);

}  // namespace conductor
