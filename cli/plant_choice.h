#pragma once
// Which plant crcalc's commands are checked against: --plant DIR, else COMPACTING_RATIO_PLANT,
// else Plant in the data folder, or none with --no-plant.

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "cli/command_line.h"
#include "platform/os/plant_folder.h"

namespace cli {

struct PlantChoices {
    std::string folder;  // --plant; empty when not given
    bool none = false;   // --no-plant
};

// --plant DIR alone (crcalc plant), or with --no-plant beside it.
void AddPlantFolderOption(CLI::App& command, std::string& folder);
void AddPlantOptions(CLI::App& command, PlantChoices& choices);

// The folder of --plant, else of the environment, else Plant in the data folder, which is only
// looked for then; empty when nothing names one (surroundings without a data folder).
std::string ChosenPlantFolder(const std::string& option, const Surroundings& surroundings);

// "plant: North works, SHA-256 e8ef…": what a text report names a plant read by.
std::string PlantLine(const os::PlantReading& plant);

// The plant of the folder chosen, with each row or file it cannot read told on err; no plant
// with --no-plant or when the folder is missing.
os::PlantReading ReadChosenPlant(const PlantChoices& choices, const Surroundings& surroundings,
                                 std::ostream& err);

}  // namespace cli
