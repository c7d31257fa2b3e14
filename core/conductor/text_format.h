#pragma once
// Numbers in the checks' texts, with a point as the decimal separator.

#include <string>

namespace core::conductor {

// At most six significant digits, without trailing zeros: 1.2, 0.88, 130.
std::string Shortest(double value);

// A fixed number of decimals: Fixed(7.2165, 3) is "7.217".
std::string Fixed(double value, int decimals);

}  // namespace core::conductor
