#pragma once
// The plant folder the user chose in the checks window, kept in the data folder across runs:
// one line, the folder's path as named on disk.

#include <optional>
#include <string>

namespace os {

inline constexpr const char* kPlantFolderChoiceFile = "plant-folder.txt";

// The folder kept; nothing when none is kept or the file cannot be read.
std::optional<std::string> ReadPlantFolderChoice(const std::string& dataFolder);

// The plant folder of a desktop start: COMPACTING_RATIO_PLANT's when it is set, else the folder
// kept, else "Plant" in the data folder (see PlantFolder).
std::string PlantFolderAtStart(const std::optional<std::string>& variable,
                               const std::string& dataFolder);

// Keeps the folder as a file of the program's own (never through a link). Throws
// std::runtime_error "Cannot create file <path>", and for a path with a line end in it.
void WritePlantFolderChoice(const std::string& dataFolder, const std::string& folder);

}  // namespace os
