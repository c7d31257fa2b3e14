#pragma once
// The one reader of a number typed into a conductor field, by the windows and by crcalc alike.
// A point always separates the decimals; the windows also take the user's own separator, while
// crcalc takes the point alone, since its lists are parted by commas.

#include <optional>
#include <string_view>
#include <vector>

namespace report {

// A whole text that is a decimal number, blanks around it allowed; nothing for a text that is no
// number. "nan" and "inf" read as numbers, which every range check refuses by name.
std::optional<double> ReadNumber(std::string_view text, char decimalSeparator = '.');

// A field that may be left empty.
struct OptionalNumber {
    std::optional<double> value;  // nothing when only blanks are typed
    bool bad = false;             // the text is no number
};
OptionalNumber ReadOptionalNumber(std::string_view text, char decimalSeparator = '.');

// Numbers parted by blanks, semicolons, and commas while the comma separates no decimals; nothing
// when one is no number or none is given.
std::optional<std::vector<double>> ReadNumbers(std::string_view text, char decimalSeparator = '.');

struct NumberRange {
    double low = 0;
    double high = 0;
};

// "0.50-5.00": two numbers parted by a dash after the first character, so that the low end may
// be negative; nothing for any other text.
std::optional<NumberRange> ReadRange(std::string_view text, char decimalSeparator = '.');

// One value as a range of one, or a range whose ends are parted by "-" or "–" ("11.6–12.0");
// nothing for any other text.
std::optional<NumberRange> ReadValueOrRange(std::string_view text, char decimalSeparator = '.');

}  // namespace report
