#pragma once
// Today's date where the user is, and the environment's fixed date for reproducible output.

#include <optional>
#include <string>

namespace os {

// YYYY-MM-DD in the local time zone.
std::string LocalDateToday();

// The environment's SOURCE_DATE_EPOCH as set, which dates a calculation sheet in place of today;
// nothing when it is not set.
std::optional<std::string> SourceDateEpoch();

}  // namespace os
