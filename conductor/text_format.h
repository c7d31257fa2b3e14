#pragma once
// Numbers in the checks' texts, with a point as the decimal separator.

#include <string>

#include "conductor/iec60228_table.h"

namespace conductor {

// At most six significant digits, without trailing zeros: 1.2, 0.88, 130.
std::string Shortest(double value);

// A fixed number of decimals: Fixed(7.2166, 3) is "7.217".
std::string Fixed(double value, int decimals);

// A least wire count of the table in words: "15", "not held", "no such construction".
std::string WireCountText(const WireCountCell& cell);

}  // namespace conductor
