#pragma once
// crcalc conductor's JSON: one object per check, with the keys that scripts rely on.

#include <optional>
#include <string>

#include "core/conductor/checks_result.h"

namespace cli {

// The object of a result, numbers in full double precision, null where a value does not apply.
// With a row number (many chains from --input) it begins with "row" and stands on one line;
// otherwise it is indented by two blanks. Ends with a line end.
std::string ConductorJson(const core::conductor::ChecksResult& result,
                          std::optional<long> row = std::nullopt);

}  // namespace cli
