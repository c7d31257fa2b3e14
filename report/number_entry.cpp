/*
 * Turns typed text into numbers, lists and ranges, answering nothing for text that does not read
 * whole. ReadNumber does the conversion for the others, which only cut the text into pieces and
 * pass the decimal separator on. No state is kept between calls.
 */
#include "report/number_entry.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace report {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kEnDash = "–";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool PartsList(char c, char decimalSeparator) {
    return kBlanks.find(c) != std::string_view::npos || c == ';' ||
           (c == ',' && decimalSeparator != ',');
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text, char decimalSeparator) {
    std::string number(Trimmed(text));
    // A point typed by the user still reads, whatever the separator. With ',' the text "1,5"
    // becomes "1.5", while "1,2,3" becomes "1.2.3", where parsing stops at the second point and
    // the text is refused.
    std::replace(number.begin(), number.end(), decimalSeparator, '.');
    double value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (number.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

OptionalNumber ReadOptionalNumber(std::string_view text, char decimalSeparator) {
    if (Trimmed(text).empty()) {
        return {};
    }
    const std::optional<double> value = ReadNumber(text, decimalSeparator);
    return {value, !value};
}

std::optional<std::vector<double>> ReadNumbers(std::string_view text, char decimalSeparator) {
    std::vector<double> numbers;
    std::size_t start = 0;
    // Runs one step past the last character, so that the end of the text closes the last number as
    // a separator would.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !PartsList(text[at], decimalSeparator)) {
            continue;
        }
        // Neighbouring separators leave an empty piece, which is skipped: "1.5; 2" gives 1.5 and
        // 2.
        if (at > start) {
            const std::optional<double> number =
                ReadNumber(text.substr(start, at - start), decimalSeparator);
            if (!number) {
                return std::nullopt;
            }
            numbers.push_back(*number);
        }
        start = at + 1;
    }
    if (numbers.empty()) {
        return std::nullopt;
    }
    return numbers;
}

std::optional<NumberRange> ReadRange(std::string_view text, char decimalSeparator) {
    text = Trimmed(text);
    const std::size_t dash = text.find('-', 1);
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<double> low = ReadNumber(text.substr(0, dash), decimalSeparator);
    const std::optional<double> high = ReadNumber(text.substr(dash + 1), decimalSeparator);
    if (!low || !high) {
        return std::nullopt;
    }
    return NumberRange{*low, *high};
}

std::optional<NumberRange> ReadValueOrRange(std::string_view text, char decimalSeparator) {
    // Tried before the range, so that "-5" is one value.
    if (const std::optional<double> value = ReadNumber(text, decimalSeparator)) {
        return NumberRange{*value, *value};
    }
    std::string dashed(text);
    // The en dash takes several bytes in UTF-8, so the whole sequence gives way to one '-'.
    if (const std::size_t dash = dashed.find(kEnDash); dash != std::string::npos) {
        dashed.replace(dash, kEnDash.size(), 1, '-');
    }
    return ReadRange(dashed, decimalSeparator);
}

}  // namespace report
