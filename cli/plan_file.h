#pragma once
// A plan as a calculation file the calculator opens, with its conductor settings file beside it.

#include <optional>
#include <string>

#include "conductor/planner.h"
#include "platform/os/files.h"

namespace cli {

// Why the plan may not be saved under that name: it does not end in .CRC (in any letter case),
// or it or its settings file exists and force is not given; nothing when it may.
std::optional<std::string> SaveRefusal(const std::string& path, bool force);

// The calculation file of a size's best plan in the folder: "<material> <size>.CRC" under the
// material's name ("copper 95.CRC"), a "/" of the size as "-" ("aluminium 1-0.CRC").
std::string SizeFilePath(const std::string& folder, const conductor::Settings& settings);

// Why nothing may be saved into the folder: it is not one; nothing when it is.
std::optional<std::string> SaveDirRefusal(const std::string& folder);

// Why a file the program names may not be written, even with force: it or its settings file
// is a symbolic link; nothing when neither is.
std::optional<std::string> LinkRefusal(const std::string& path);

// The file holds the plan's die count and the window's 34 fields after its calculation, the
// results with that decimal separator, so that opening it changes nothing; the settings file
// keeps the request that made the plan. Throws
// std::runtime_error "Cannot create file <path>" for either file. A link in the calculation
// file's place is followed as the replacement says (the settings file's never is).
void SavePlan(const std::string& path, const conductor::Plan& plan,
              const conductor::PlanOptions& request, char decimalSeparator,
              os::Replacement how = os::kChosenFile);

}  // namespace cli
