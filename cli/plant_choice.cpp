/*
 * Registers the plant options, settles which folder they point to and reads it. Once parsing has
 * filled the choices, ReadChosenPlant gives up early on no-plant, otherwise takes the folder from
 * ChosenPlantFolder and passes it to os::ReadPlant. With no folder to read it returns an empty
 * reading, not an error, so a reading's plant must be tested before PlantLine is given it.
 */
#include "cli/plant_choice.h"

#include "cli/terminal.h"

namespace cli {

void AddPlantFolderOption(CLI::App& command, std::string& folder) {
    command
        .add_option("--plant", folder,
                    "the plant folder; default: $COMPACTING_RATIO_PLANT, else Plant in the "
                    "calculator's data folder ~/Quorvanta")
        ->type_name("DIR");
}

void AddPlantOptions(CLI::App& command, PlantChoices& choices) {
    // Must run first: excludes looks the option up by name at once, and CLI11 throws when it is
    // not there yet.
    AddPlantFolderOption(command, choices.folder);
    command
        .add_flag("--no-plant", choices.none,
                  "check against no plant: the die in stock, wire drawn and strander cage "
                  "checks are not held, and no cost is given")
        ->excludes("--plant");
}

std::string ChosenPlantFolder(const std::string& option, const Surroundings& surroundings) {
    // An empty text counts as not given, so the environment variable is tried next.
    const std::optional<std::string> chosen =
        option.empty() ? std::nullopt : std::optional<std::string>(option);
    if (chosen || surroundings.plantVariable) {
        return os::PlantFolder(chosen, surroundings.plantVariable, std::string());
    }
    if (!surroundings.dataFolder) {
        return std::string();
    }
    return os::PlantFolder(std::nullopt, std::nullopt, surroundings.dataFolder());
}

std::string PlantLine(const os::PlantReading& plant) {
    const std::string& name = plant.plant->name;
    return "plant: " + (name.empty() ? std::string("(no name)") : name) + ", SHA-256 " +
           plant.sha256;
}

os::PlantReading ReadChosenPlant(const PlantChoices& choices, const Surroundings& surroundings,
                                 std::ostream& err) {
    if (choices.none) {
        return {};
    }
    const std::string folder = ChosenPlantFolder(choices.folder, surroundings);
    if (folder.empty()) {
        return {};
    }
    os::PlantReading reading = os::ReadPlant(folder);
    for (const std::string& problem : reading.problems) {
        err << "crcalc: " << TerminalText(folder + problem) << '\n';
    }
    return reading;
}

}  // namespace cli
