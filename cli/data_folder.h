#pragma once
// The desktop program's data folder, where its calculation files live.

#include <optional>
#include <string>

namespace cli {

// The home folder from the user database if it names one, else $HOME; nothing if neither.
std::optional<std::string> HomeFolder();

// The home folder + "/Quorvanta/"; throws std::runtime_error when there is no home folder.
std::string DataFolder();

}  // namespace cli
