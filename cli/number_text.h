#pragma once
// Numbers of the conductor reports, written fast enough for many chains.

#include <string>

namespace cli {

// value with that many decimals and a point, as printf's "%.*f" writes it ("7.217"), through
// std::to_chars, which needs no locale and no buffer of its own.
std::string FixedText(double value, int decimals);

}  // namespace cli
