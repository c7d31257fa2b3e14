#pragma once
// What a plant gives the planner: the defaults of a request (the die stock, the wires drawn, the
// limits and the wire sizes), the strander's bound on each layer, and what a plan would need
// that the plant does not hold.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "conductor/chain_dies.h"
#include "conductor/plan_options.h"
#include "conductor/plant.h"

namespace conductor {

// The options with the plant's tooling as their defaults: the bores in stock, the wires drawn
// for the material, the plant's limits as the bands and its most wire sizes. A part the plant
// does not hold leaves the option as it is.
PlanOptions WithPlantDefaults(PlanOptions options, const Plant& plant, Material material);

// The options narrowed to what the plant holds: its bores in stock and its wires drawn, where
// it holds them; nothing when they already take no more.
std::optional<PlanOptions> NarrowedToPlant(const PlanOptions& options, const Plant& plant,
                                           Material material);

// Why the strander cannot lay the layers joining at each die after the first (die 1's wires are
// the core): the first layer with more wires than the largest cage holds; nothing when the plant
// names no cages or each layer fits.
std::optional<std::string> CageRefusal(const std::vector<int>& dieWires, const Plant& plant);

// The dies and wire sizes of the chain the plant does not hold ("new die 11.40 mm",
// "new wire 2.37 mm"), die 1 first, each size once; empty when it needs nothing new.
std::vector<std::string> NewTooling(std::span<const Die> dies, Material material,
                                    const Plant& plant);

}  // namespace conductor
