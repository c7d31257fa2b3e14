#include "cli/number_text.h"

#include <array>
#include <charconv>

namespace cli {
namespace {

// Room for any double in fixed notation with the few decimals the reports use.
constexpr std::size_t kLongestText = 330;

}  // namespace

std::string FixedText(double value, int decimals) {
    std::array<char, kLongestText> text{};
    const std::to_chars_result written = std::to_chars(text.data(), text.data() + text.size(),
                                                       value, std::chars_format::fixed, decimals);
    return std::string(text.data(), written.ptr);
}

std::optional<double> NumberOf(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result parsed = std::from_chars(text.data(), end, value);
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace cli
