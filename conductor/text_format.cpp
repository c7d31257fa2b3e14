#include "conductor/text_format.h"

#include <array>
#include <cstdio>

namespace conductor {
namespace {

// Enough for any double in %g or in %.*f with the few decimals the texts use.
constexpr std::size_t kBufferSize = 400;

}  // namespace

std::string Shortest(double value) {
    std::array<char, kBufferSize> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%g", value);
    return buffer.data();
}

std::string Fixed(double value, int decimals) {
    std::array<char, kBufferSize> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    return buffer.data();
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
