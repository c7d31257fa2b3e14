// ParseReal on any text: it accepts exactly [sign] digits [. digits] [E|e [sign] digits] (any
// run of digits may be empty but the exponent's), keeps the sign, never gives NaN, gives the
// correctly rounded value where the digits and the power of ten are exact in extended precision,
// and a value within a relative 1e-12 of it wherever that is a normal extended number.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/numbers.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/trimmed_text.h"

namespace {

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

std::size_t TakeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) {
        ++count;
    }
    text.remove_prefix(count);
    return count;
}

bool TakeOneOf(std::string_view& text, std::string_view characters) {
    if (text.empty() || characters.find(text.front()) == std::string_view::npos) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

// The shape of a text that ParseReal should accept, or nothing.
struct RealShape {
    bool negative;
    std::size_t mantissaDigits;
    bool exactPower;  // the power of ten lies within 10^-27 to 10^27
};

std::optional<RealShape> ShapeOf(std::string_view text) {
    RealShape shape{!text.empty() && text.front() == '-', 0, false};
    TakeOneOf(text, "+-");
    if (text.empty()) {
        return std::nullopt;
    }
    shape.mantissaDigits = TakeDigits(text);
    std::size_t fractionDigits = 0;
    if (TakeOneOf(text, ".")) {
        fractionDigits = TakeDigits(text);
        shape.mantissaDigits += fractionDigits;
    }
    long long exponent = 0;
    if (TakeOneOf(text, "Ee")) {
        const bool negativeExponent = text.starts_with('-');
        TakeOneOf(text, "+-");
        const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
        if (digits.empty()) {
            return std::nullopt;
        }
        TakeDigits(text);
        // Only small exponents matter for exactness; longer ones are simply far away.
        const std::string_view significant =
            digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
        exponent = significant.size() > 3 ? 1000 : std::atoll(std::string(significant).c_str());
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (!text.empty()) {
        return std::nullopt;
    }
    shape.exactPower = std::llabs(exponent - static_cast<long long>(fractionDigits)) <= 27;
    return shape;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::CheckedTrim(fuzz::AsText(data, size));
    const core::RealParse parsed = core::ParseReal(text);
    const std::optional<RealShape> shape = ShapeOf(text);
    fuzz::Require(parsed.ok == shape.has_value(), "accepted exactly in the number's form");
    if (!parsed.ok) {
        return 0;
    }
    fuzz::Require(!std::isnan(parsed.value), "an accepted number is not NaN");
    fuzz::Require(std::signbit(parsed.value) == shape->negative, "the sign is kept");
    // Up to 19 digits the mantissa is an exact integer, and up to 10^27 so is the power of ten:
    // one rounding remains, the one strtold makes.
    if (shape->mantissaDigits == 0) {
        return 0;
    }
    const std::string terminated(text);
    const long double rounded = std::strtold(terminated.c_str(), nullptr);
    if (shape->mantissaDigits <= 19 && shape->exactPower) {
        fuzz::Require(parsed.value == rounded, "the value is the correctly rounded one");
    }
    // Each digit and each squaring of the power of ten rounds once: far below 1e-12 in all.
    if (std::isnormal(rounded)) {
        fuzz::Require(std::fabs(parsed.value - rounded) <= 1e-12L * std::fabs(rounded),
                      "the value lies close to the exact one");
    }
    return 0;
}
