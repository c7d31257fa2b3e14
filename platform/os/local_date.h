#pragma once
// Today's date where the user is.

#include <string>

namespace os {

// YYYY-MM-DD in the local time zone.
std::string LocalDateToday();

}  // namespace os
