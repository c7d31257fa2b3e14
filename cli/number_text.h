#pragma once
// Numbers of the conductor reports, written fast enough for many chains.

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// value with that many decimals and a point, as printf's "%.*f" writes it ("7.217"), through
// std::to_chars, which needs no locale and no buffer of its own.
std::string FixedText(double value, int decimals);

// A whole text that is a decimal number; "nan" and "inf" are numbers that range checks refuse.
std::optional<double> NumberOf(std::string_view text);

}  // namespace cli
