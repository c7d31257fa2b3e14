#include "core/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace core {
namespace {

bool IsTrimmed(char ch) {
    return static_cast<unsigned char>(ch) <= 32;
}

bool IsDecimalDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

bool IsSign(char ch) {
    return ch == '+' || ch == '-';
}

// Removes a leading sign and tells whether it was a minus.
bool ConsumeSign(std::string_view& text) {
    if (text.empty() || !IsSign(text.front())) {
        return false;
    }
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

bool ConsumeChar(std::string_view& text, char expected) {
    if (text.empty() || text.front() != expected) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

bool ConsumeExponentMark(std::string_view& text) {
    return ConsumeChar(text, 'E') || ConsumeChar(text, 'e');
}

// A mantissa this large would leave the extended range with one more digit.
constexpr long double kMantissaLimit = std::numeric_limits<long double>::max() / 10;

// Appends the leading decimal digits of the text to the mantissa (value * 10 + digit, in
// extended precision) and returns how many were appended. Digits that would take the mantissa
// out of the extended range are read but not appended (they lie far below its precision);
// they are counted in `beyond`.
std::int64_t AccumulateDigits(std::string_view& text, long double& mantissa, std::int64_t& beyond) {
    std::int64_t count = 0;
    while (!text.empty() && IsDecimalDigit(text.front())) {
        if (mantissa < kMantissaLimit) {
            mantissa = mantissa * 10 + (text.front() - '0');
            ++count;
        } else {
            ++beyond;
        }
        text.remove_prefix(1);
    }
    return count;
}

// Exponents are held at this size at most: far beyond the point where any power of ten
// leaves the extended range, and far from the limits of the 64-bit counters.
constexpr std::int64_t kExponentLimit = 1'000'000'000;

// An optional sign and one or more digits; nothing when there is no digit.
std::optional<std::int64_t> ReadExponent(std::string_view& text) {
    const bool negative = ConsumeSign(text);
    if (text.empty() || !IsDecimalDigit(text.front())) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    while (!text.empty() && IsDecimalDigit(text.front())) {
        exponent = std::min(exponent * 10 + (text.front() - '0'), kExponentLimit);
        text.remove_prefix(1);
    }
    return negative ? -exponent : exponent;
}

// 10^n by repeated squaring; exact up to 10^27, where the powers fit the 64-bit significand.
long double PowerOfTen(std::int64_t n) {
    long double result = 1;
    long double square = 10;
    while (n > 0) {
        if (n % 2 == 1) {
            result *= square;
        }
        n /= 2;
        if (n > 0) {
            square *= square;
        }
    }
    return result;
}

// The largest power of ten applied in one step: 10^4096 still lies in the extended range.
constexpr std::int64_t kLargestStep = 4096;

long double ScaleByPowerOfTen(long double mantissa, std::int64_t power) {
    // A zero stays zero even where the power overflows (0 * inf would give NaN).
    if (mantissa == 0) {
        return mantissa;
    }
    // Powers beyond the range are applied in steps, so a long mantissa with a large negative
    // exponent (or the reverse) comes out as the value it stands for.
    while (power > kLargestStep && std::isfinite(mantissa) && mantissa != 0) {
        mantissa *= PowerOfTen(kLargestStep);
        power -= kLargestStep;
    }
    while (power < -kLargestStep && std::isfinite(mantissa) && mantissa != 0) {
        mantissa /= PowerOfTen(kLargestStep);
        power += kLargestStep;
    }
    return power >= 0 ? mantissa * PowerOfTen(power) : mantissa / PowerOfTen(-power);
}

int DigitValue(char ch) {
    if (IsDecimalDigit(ch)) {
        return ch - '0';
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    return -1;
}

struct DigitRun {
    bool ok;
    std::uint64_t value;  // the digits read before a failure, or all of them
};

// One or more digits of the base whose value stays within the limit. Stops at the first
// character that is not such a digit, or at the digit that would take the value past the limit.
DigitRun ReadDigits(std::string_view text, int base, std::uint64_t limit) {
    std::uint64_t value = 0;
    for (const char ch : text) {
        const int digit = DigitValue(ch);
        if (digit < 0 || digit >= base) {
            return {false, value};
        }
        const std::uint64_t next = value * base + digit;
        if (next > limit) {
            return {false, value};
        }
        value = next;
    }
    return {!text.empty(), value};
}

bool ConsumeHexPrefix(std::string_view& text) {
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            return true;
        }
    }
    return false;
}

std::int32_t AsInt32(std::uint64_t bits) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

constexpr std::uint64_t kMaxPositive = 2147483647;
constexpr std::uint64_t kMaxNegativeMagnitude = 2147483648;
constexpr std::uint64_t kMaxHexPattern = 0xFFFFFFFF;

// Enough for the largest float times 1000 (42 digits).
constexpr std::size_t kIntegerDigitsCapacity = 64;

// The decimal digits of a non-negative integral long double below the float range times 1000.
std::string_view IntegerDigits(long double integer,
                               std::array<char, kIntegerDigitsCapacity>& buffer) {
    constexpr long double kTwoToThe64 = 18446744073709551616.0L;
    if (integer < kTwoToThe64) {
        const std::to_chars_result end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                       static_cast<std::uint64_t>(integer));
        return {buffer.data(), end.ptr};
    }
    // Far slower, so only for the few values beyond 64 bits; printf prints integers exactly.
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.0Lf", integer);
    return {buffer.data(), static_cast<std::size_t>(length)};
}

// Below this, the thousandths of a float are held exactly by a 64-bit integer.
constexpr double kSmallThousandthsLimit = 1e18;

// The value's thousandths rounded halves away from zero, for all but the largest floats. The
// product of a float and 1000 is exact in a double (24 + 10 significant bits), and so is the
// fraction that decides the rounding: the result is that of rounding the exact value.
std::optional<std::uint64_t> SmallThousandths(float value) {
    const double thousandths = std::fabs(static_cast<double>(value)) * 1000;
    if (!(thousandths < kSmallThousandthsLimit)) {
        return std::nullopt;
    }
    const auto whole = static_cast<std::uint64_t>(thousandths);
    return thousandths - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole;
}

// The text of a value too large for SmallThousandths (or not finite). The value times 1000 is
// exact in extended precision, so the rounding of the third decimal sees the float's exact value;
// std::round takes halves away from zero.
std::string FormatLargeResult(float value, char decimalSeparator) {
    const long double thousandths = std::round(std::fabs(static_cast<long double>(value)) * 1000);
    std::array<char, kIntegerDigitsCapacity> buffer{};
    const std::string_view digits = IntegerDigits(thousandths, buffer);

    const std::size_t fractionStart = digits.size() > 3 ? digits.size() - 3 : 0;
    const std::string_view integerPart = fractionStart > 0 ? digits.substr(0, fractionStart) : "0";
    const std::string_view fraction = digits.substr(fractionStart);

    std::string result = " ";
    if (std::signbit(value)) {
        result += '-';
    }
    result += integerPart;
    result += decimalSeparator;
    result.append(3 - fraction.size(), '0');
    result += fraction;
    return result;
}

}  // namespace

std::string_view TrimControlAndBlank(std::string_view text) {
    while (!text.empty() && IsTrimmed(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsTrimmed(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

RealParse ParseReal(std::string_view text) {
    const bool negative = ConsumeSign(text);
    if (text.empty()) {
        return {false, 0};
    }
    long double mantissa = 0;
    // Integer digits beyond the mantissa's range still count as places before the point.
    std::int64_t power = 0;
    AccumulateDigits(text, mantissa, power);
    if (ConsumeChar(text, '.')) {
        std::int64_t droppedFraction = 0;
        power -= AccumulateDigits(text, mantissa, droppedFraction);
    }
    if (ConsumeExponentMark(text)) {
        const std::optional<std::int64_t> exponent = ReadExponent(text);
        if (!exponent) {
            return {false, 0};
        }
        power += *exponent;
    }
    if (!text.empty()) {
        return {false, 0};
    }
    const long double magnitude = ScaleByPowerOfTen(mantissa, power);
    return {true, negative ? -magnitude : magnitude};
}

IntegerParse ParseInteger(std::string_view text) {
    if (ConsumeHexPrefix(text)) {
        const DigitRun run = ReadDigits(text, 16, kMaxHexPattern);
        return {run.ok, AsInt32(run.value)};
    }
    const bool negative = ConsumeSign(text);
    const DigitRun run = ReadDigits(text, 10, negative ? kMaxNegativeMagnitude : kMaxPositive);
    if (run.ok && negative) {
        return {true, AsInt32(-run.value)};  // two's complement of the magnitude
    }
    return {run.ok, AsInt32(run.value)};
}

std::string FormatResult(float value, char decimalSeparator) {
    const std::optional<std::uint64_t> small = SmallThousandths(value);
    if (!small) {
        return FormatLargeResult(value, decimalSeparator);
    }
    // Written backwards: three decimals, the separator, at least one integer digit, the sign.
    std::array<char, 32> text{};
    char* const end = text.data() + text.size();
    char* start = end;
    std::uint64_t rest = *small;
    for (int place = 0; place < 3; ++place) {
        *--start = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    *--start = decimalSeparator;
    do {
        *--start = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (std::signbit(value)) {
        *--start = '-';
    }
    *--start = ' ';
    return std::string(start, end);
}

}  // namespace core
