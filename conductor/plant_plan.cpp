/*
 * Carries a plant's tooling into the planner's options and says what a chain would ask of the
 * plant beyond it. WithPlantDefaults overwrites options with what the plant states, while
 * NarrowedToPlant cuts a request's wires down to those drawn and reports whether anything changed.
 * CageRefusal works on wire counts alone, so it needs no diameters; NewTooling needs a full chain,
 * because it takes its answer from CheckAgainstPlant.
 */
#include "conductor/plant_plan.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "conductor/plant_checks.h"

namespace conductor {
namespace {

// Each end is taken on its own: a plant that gives only a smallest fill of 0.88 leaves the
// request's largest fill in place.
void TakeBand(Band& band, const std::optional<double>& min, const std::optional<double>& max) {
    band.min = min.value_or(band.min);
    band.max = max.value_or(band.max);
}

// A limit of 1 or less gives One, 2 gives AtMostTwo and anything higher gives Any.
WireSizes WireSizesOf(int most) {
    return most <= 1 ? WireSizes::One : most == 2 ? WireSizes::AtMostTwo : WireSizes::Any;
}

}  // namespace

PlanOptions WithPlantDefaults(PlanOptions options, const Plant& plant, Material material) {
    const ToolingLimits& limits = plant.limits;
    TakeBand(options.fill, limits.fill_min, limits.fill_max);
    TakeBand(options.coverage_percent, limits.coverage_min_percent, limits.coverage_max_percent);
    TakeBand(options.reduction_percent, limits.reduction_min_percent, limits.reduction_max_percent);
    if (limits.wire_sizes_max) {
        options.wire_sizes = WireSizesOf(*limits.wire_sizes_max);
    }
    // When every die has a count of 0 the list is empty and the request's own bores stay.
    if (const std::vector<double> bores = BoresInStock(plant); !bores.empty()) {
        options.bores_mm = bores;
    }
    if (std::vector<double> wires = WiresDrawn(plant, material); !wires.empty()) {
        options.wires = WireChoice::Stock;
        options.wire_list_mm = std::move(wires);
    }
    return options;
}

std::optional<PlanOptions> NarrowedToPlant(const PlanOptions& options, const Plant& plant,
                                           Material material) {
    PlanOptions narrowed = options;
    const std::vector<double> bores = BoresInStock(plant);
    if (!bores.empty()) {
        narrowed.bores_mm = bores;
    }
    const std::vector<double> drawn = WiresDrawn(plant, material);
    // A request that chooses its wires per die keeps them; only a range or a list can be cut down.
    if (!drawn.empty() && options.wires != WireChoice::PerDie) {
        // The wires the request allows that the plant draws.
        const auto allowed = [&options](double wire) {
            // Both ends are widened by the tolerance, so a range up to 2.60 still takes a drawn
            // wire of 2.6004 but not one of 2.601.
            if (options.wires == WireChoice::Range) {
                return wire >= options.wire_min_mm - kPlantDiameterTolerance &&
                       wire <= options.wire_max_mm + kPlantDiameterTolerance;
            }
            return std::any_of(options.wire_list_mm.begin(), options.wire_list_mm.end(),
                               [wire](double listed) { return SameDiameter(listed, wire); });
        };
        // A range becomes a list here as well. If the plant draws none of the allowed sizes, the
        // list ends up empty.
        narrowed.wires = WireChoice::Stock;
        narrowed.wire_list_mm.clear();
        std::copy_if(drawn.begin(), drawn.end(), std::back_inserter(narrowed.wire_list_mm),
                     allowed);
    }
    // The lists are compared exactly and in order. Options that already hold the plant's bores and
    // wires, as WithPlantDefaults sets them, come back equal and give nothing.
    if (narrowed.bores_mm == options.bores_mm && narrowed.wires == options.wires &&
        narrowed.wire_list_mm == options.wire_list_mm) {
        return std::nullopt;
    }
    return narrowed;
}

std::optional<std::string> CageRefusal(const std::vector<int>& dieWires, const Plant& plant) {
    if (plant.cages.empty()) {
        return std::nullopt;
    }
    const int largest = *std::max_element(plant.cages.begin(), plant.cages.end());
    for (std::size_t die = 1; die < dieWires.size(); ++die) {
        if (dieWires[die] > largest) {
            return "the layer of " + std::to_string(dieWires[die]) + " wires at die " +
                   std::to_string(die + 1) +
                   " needs a cage of as many bobbins; the strander's "
                   "largest cage holds " +
                   std::to_string(largest);
        }
    }
    return std::nullopt;
}

std::vector<std::string> NewTooling(std::span<const Die> dies, Material material,
                                    const Plant& plant) {
    // A part the plant does not hold has no findings and so adds no need. A worn-out die counts as
    // not in stock and is listed as new.
    const PlantFindings findings = CheckAgainstPlant(dies, material, &plant);
    std::vector<std::string> needs;
    // Repeats are found by their text: two dies drawing a missing 2.37 mm wire add one line. The
    // search keeps the order of arrival, bores before wires.
    const auto need = [&needs](const std::string& text) {
        if (std::find(needs.begin(), needs.end(), text) == needs.end()) {
            needs.push_back(text);
        }
    };
    for (const DieInStock& die : findings.dies) {
        if (!die.in_stock) {
            need("new die " +
                 DiameterText(dies[static_cast<std::size_t>(die.die - 1)].bore_diameter_mm) +
                 " mm");
        }
    }
    for (const WireDrawn& wire : findings.wires) {
        if (!wire.drawn) {
            need("new wire " + DiameterText(wire.wire_diameter_mm) + " mm");
        }
    }
    return needs;
}

}  // namespace conductor
