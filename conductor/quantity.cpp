#include "conductor/quantity.h"

#include <array>
#include <charconv>

namespace conductor {
namespace {

// The longest double in fixed notation with the few decimals the shapes use.
constexpr std::size_t kLongestText = 330;

}  // namespace

QuantityShape ShapeOf(Quantity quantity) {
    switch (quantity) {
        case Quantity::Diameter:
            return {"mm", 3};
        case Quantity::Area:
            return {"mm²", 3};
        case Quantity::Ratio:
            return {"", 4};
        case Quantity::Fill:
        case Quantity::Coverage:
        case Quantity::Reduction:
        case Quantity::Elongation:
        case Quantity::Margin:
        case Quantity::Deviation:
            return {"%", 2};
        case Quantity::Resistance:
            return {"Ω/km", 5};
        case Quantity::Mass:
            return {"kg/km", 1};
        case Quantity::Wires:
            return {"wires", 0};
        case Quantity::Cost:
        case Quantity::Number:
            break;
    }
    return {"", 2};
}

std::string Rounded(Quantity quantity, double value) {
    // std::to_chars rounds as printf does, without a locale, and fast enough for many chains.
    std::array<char, kLongestText> digits{};
    const std::to_chars_result written =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed,
                      ShapeOf(quantity).decimals);
    return {digits.data(), written.ptr};
}

}  // namespace conductor
