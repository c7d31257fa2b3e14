// ParseInteger on any text: a hexadecimal prefix ("0x", "0X", "$", "x", "X") and hex digits up
// to 0xFFFFFFFF give their 32-bit pattern; otherwise a sign and decimal digits within the 32-bit
// range give their value. A refused text gives the longest run of leading digits that stays
// within the range, without the sign.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/numbers.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/trimmed_text.h"

namespace {

struct DigitForm {
    int base;
    std::uint64_t limit;
    bool negative;
    std::string_view digits;  // the text after the prefix or sign
};

DigitForm FormOf(std::string_view text) {
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            return {16, 0xFFFFFFFF, false, text.substr(prefix.size())};
        }
    }
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return {10, negative ? 2147483648u : 2147483647u, negative, text};
}

std::optional<std::uint64_t> ValueOf(std::string_view digits, int base) {
    std::uint64_t value = 0;
    const std::from_chars_result end =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (end.ec != std::errc{} || end.ptr != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

// The longest leading piece of the digits whose value stays within the limit (0 for none).
// Past the leading zeros at most ten digits can stay within it.
std::uint64_t LongestValueWithin(std::string_view digits, const DigitForm& form) {
    const std::size_t run = std::min(
        digits.find_first_not_of(form.base == 16 ? "0123456789abcdefABCDEF" : "0123456789"),
        digits.size());
    const std::size_t zeros = std::min(digits.find_first_not_of('0'), run);
    for (std::size_t length = std::min(run, zeros + 10); length > 0; --length) {
        const std::optional<std::uint64_t> value = ValueOf(digits.substr(0, length), form.base);
        if (value && *value <= form.limit) {
            return *value;
        }
    }
    return 0;
}

std::int32_t AsPattern(std::uint64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::CheckedTrim(fuzz::AsText(data, size));
    const core::IntegerParse parsed = core::ParseInteger(text);
    const DigitForm form = FormOf(text);
    const std::optional<std::uint64_t> whole = ValueOf(form.digits, form.base);
    const bool accepted = whole && *whole <= form.limit;
    fuzz::Require(parsed.ok == accepted, "accepted exactly when every digit fits the range");
    if (accepted) {
        const std::uint64_t magnitude = form.negative ? 0 - *whole : *whole;
        fuzz::Require(parsed.value == AsPattern(magnitude), "an accepted text gives its value");
    } else {
        fuzz::Require(parsed.value == AsPattern(LongestValueWithin(form.digits, form)),
                      "a refused text gives its leading digits within the range");
    }
    return 0;
}
