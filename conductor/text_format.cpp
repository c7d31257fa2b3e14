#include "conductor/text_format.h"

#include <array>
#include <charconv>

namespace conductor {
namespace {

// Enough for any double in %g or in %.*f with the few decimals the texts use.
constexpr std::size_t kBufferSize = 400;

// As printf writes it in the C locale, whatever locale the program runs in: a desktop
// program's C library takes the user's, whose decimal separator may be a comma.
std::string Written(double value, std::chars_format format, int precision) {
    std::array<char, kBufferSize> buffer{};
    const std::to_chars_result written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    return std::string(buffer.data(), written.ptr);
}

}  // namespace

std::string Shortest(double value) {
    return Written(value, std::chars_format::general, 6);
}

// A value that rounds to zero is written without a sign: a deviation of -0.0000001 % reads 0.00.
std::string Fixed(double value, int decimals) {
    std::string text = Written(value, std::chars_format::fixed, decimals);
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

std::string WireCountText(const WireCountCell& cell) {
    switch (cell.state) {
        case WireCountCell::State::Held:
            return std::to_string(cell.count);
        case WireCountCell::State::NoSuchConstruction:
            return "no such construction";
        case WireCountCell::State::NotHeld:
            break;
    }
    return "not held";
}

}  // namespace conductor
