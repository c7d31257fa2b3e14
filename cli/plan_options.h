#pragma once
// crcalc plan's command line: the request as typed, and how it becomes the planner's request.

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/conductor_options.h"
#include "cli/plan_sizes.h"
#include "cli/plant_choice.h"
#include "conductor/planner.h"

namespace cli {

struct PlanChoices {
    // --standard, --material, --nominal (one size or a list parted by commas), --k as typed.
    std::string standard, material, nominal, k;
    CLI::Option* standardOption = nullptr;
    CLI::Option* materialOption = nullptr;
    CLI::Option* kOption = nullptr;
    // Typed, these leave the plant's default aside: --same-wire, --wire-step, --bore-step.
    CLI::Option* sameWireOption = nullptr;
    CLI::Option* wireStepOption = nullptr;
    CLI::Option* boreStepOption = nullptr;
    bool anyBore = false;            // --any-bore: any bore on the step, not only the die stock
    conductor::PlanRequest request;  // the options of every size
    std::vector<SizeRequest> sizes;  // made by MakePlanRequest: one request per size
    std::string layers;              // "1+6+12"; empty for Auto
    std::vector<double> stock;       // --wires
    std::vector<double> perDie;      // --layer-wires
    std::string wireRange;           // "0.50-5.00"
    // The bands and the target as typed: one value or LOW-HIGH; nothing when not given.
    std::optional<std::string> fill, targetDiameter, coverage, reduction;
    std::optional<std::string> wireSizes;  // "1", "2" or "any"
    bool json = false;
    bool csv = false;
    std::string save;     // the calculation file to write; empty for none
    std::string saveDir;  // the folder to write each size's best plan into; empty for none
    std::string targets;  // the catalogue whose rows are planned, instead of --nominal
    double massTolerance = conductor::kDefaultMassTolerancePercent;  // of a row's mass, %
    bool force = false;
    PlantChoices plant;
};

void AddPlanCommand(CLI::App& program, PlanChoices& choices);

// The planner's request of each size from the choices, with the plant's tooling, limits and wire
// sizes as the defaults of what they leave untyped; a one-line problem when they make none.
std::optional<std::string> MakePlanRequest(PlanChoices& choices,
                                           const conductor::Plant* plant = nullptr);

}  // namespace cli
