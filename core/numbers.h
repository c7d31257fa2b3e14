#pragma once
// Conversions between field texts and numbers.

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Removes the characters with codes 0 to 32 from both ends.
std::string_view TrimControlAndBlank(std::string_view text);

struct RealParse {
    bool ok;
    long double value;  // extended precision; the caller stores it as a 32-bit float
};

struct IntegerParse {
    bool ok;
    // On failure: the value of the digits read before the offending character, without the sign
    // (0 when there are none); when a digit would take the number out of the 32-bit range, the
    // digits before that digit. Hexadecimal digits give their 32-bit pattern.
    std::int32_t value;
};

// Both take an already trimmed text.
RealParse ParseReal(std::string_view text);
IntegerParse ParseInteger(std::string_view text);

// " " + value with three decimals (halves away from zero, on the exact value) and the
// given decimal separator; a negative value (also -0) gets a "-". The value must be finite.
std::string FormatResult(float value, char decimalSeparator);

}  // namespace core
