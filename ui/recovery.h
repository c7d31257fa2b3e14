#pragma once
// The close steps for an end where nobody can be asked (a termination signal, a session end
// that allows no questions): a changed calculation is kept in a file of its own.

#include <optional>
#include <string>

#include "ui/windows.h"

namespace ui {

inline constexpr const char* kRecoveryFileName = "Recovered.CRC";

// Deletes the guide batch file and, when the calculation window differs from its own file as
// the close compares them and holds anything, writes it to the recovery file in the data
// folder; the calculation files found there stay as they were. Answers the path written.
// Throws "Cannot create file <path>" when the recovery file cannot be written.
std::optional<std::string> CloseUnattended(Context& context);

}  // namespace ui
