/*
 * Checks the way numbers travel from typed text to values and back to printed results.
 * TrimControlAndBlank strips the ends of a text, ParseReal and ParseInteger read it strictly and
 * report success beside the value, and FormatResult writes a float with three decimals. The
 * parsers do not trim, so surrounding blanks have to be removed before the call. Real values are
 * compared exactly, with no tolerance.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace core {
namespace {

using namespace std::string_view_literals;

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// Bytes are compared as unsigned codes: A0 and 7F lie above 32 and stay. A zero byte at either end
// is removed like a blank.
TEST(TrimControlAndBlank, RemovesCodesUpTo32AtBothEndsOnly) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"12", "12"},
        {"  12  ", "12"},
        {"\t\r\n12\x01\x1F", "12"},
        {"\0 12 \0"sv, "12"},
        {"1 2", "1 2"},
        {"\xA0"
         "12",
         "\xA0"
         "12"},  // a non-breaking space (160) stays
        {"\x7F"
         "12",
         "\x7F"
         "12"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(TrimControlAndBlank(text), trimmed) << '"' << text << '"';
    }
}

struct RealCase {
    std::string_view text;
    long double value;
};

// Digits may be missing on one side of the point or altogether: "." and "e3" both read as 0. A
// value too large for the extended range becomes infinity and one too small becomes 0, and both
// still count as accepted. A zero mantissa stays 0 whatever the exponent, as in "0e5000".
TEST(ParseReal, AcceptedTexts) {
    const std::vector<RealCase> cases = {
        {"2.5", 2.5L},
        {"+2.5", 2.5L},
        {"25E-1", 2.5L},
        {"0.25e1", 2.5L},
        {".5", 0.5L},
        {"5.", 5.0L},
        {".", 0.0L},
        {"e3", 0.0L},
        {"-2.5", -2.5L},
        {"00012.50", 12.5L},
        {"+.5e+1", 5.0L},
        {"1e0", 1.0L},
        {"1E+3", 1000.0L},
        {"1e-3", 0.001L},
        {"0.001", 0.001L},  // 1 divided by 1000: the nearest extended value
        {"125e-3", 0.125L},
        {"-0.5e-2", -0.005L},
        {"1e27", 1e27L},  // the largest power of ten that is exact in extended precision
        {"123456789e-27", 123456789e-27L},
        {"1e4933", kInfinity},
        {"1e999999999999999999999", kInfinity},
        {"1e-5000", 0.0L},
        {"0e5000", 0.0L},
    };
    for (const RealCase& test : cases) {
        const RealParse parsed = ParseReal(test.text);
        EXPECT_TRUE(parsed.ok) << test.text;
        EXPECT_EQ(parsed.value, test.value) << test.text;
    }
}

TEST(ParseReal, PointAfterMinusGivesNegativeZero) {
    const RealParse parsed = ParseReal("-.");
    ASSERT_TRUE(parsed.ok);
    // Negative zero compares equal to zero, so the sign needs the separate check below.
    EXPECT_EQ(parsed.value, 0.0L);
    EXPECT_TRUE(std::signbit(parsed.value));
}

// A sign or an "e" alone is refused, and an exponent mark must be followed by whole digits. The
// decimal comma, hexadecimal forms and blanks at the ends are refused as well.
TEST(ParseReal, RefusedTexts) {
    for (const std::string_view text :
         {""sv,    "+"sv,       "-"sv,     "2,5"sv,  "2 .5"sv, "2.5E"sv, "2.5.1"sv,
          "1/2"sv, "2.5mm"sv,   "--1"sv,   "+-1"sv,  "1e+"sv,  "1e-"sv,  "E"sv,
          "e"sv,   "2.5e1.0"sv, "1e2e3"sv, "0x10"sv, " 1"sv,   "1 "sv}) {
        EXPECT_FALSE(ParseReal(text).ok) << '"' << text << '"';
    }
}

// The nearest float to 0.001 is about 0.00100000005, so a stored 0.001 does not fall below a limit
// of exactly 0.001.
TEST(ParseReal, SmallestDiameterAsFloatLiesAboveOneThousandth) {
    const float stored = static_cast<float>(ParseReal("0.001").value);
    EXPECT_EQ(stored, 0.001f);
    EXPECT_GT(stored, 0.001L);
}

// Thousands of digits take the digit sum beyond the extended range; the value they stand
// for comes out all the same, as a diameter the calculation can use.
TEST(ParseReal, NumbersOfThousandsOfDigitsKeepTheirValue) {
    struct Case {
        std::string text;
        float value;
    };
    // In each text the digits and the exponent or point position cancel out. In the second, 99
    // followed by 4930 zeros is 9.9e4931, still in range, but 10 to the power 4933 is not, so
    // dividing by it in one step would give 0 instead of 0.099.
    const Case cases[] = {
        {"0." + std::string(4933, '3'), 0.333333343f},
        {"99" + std::string(4930, '0') + "e-4933", 0.099f},
        {std::string(6000, '1') + "e-5999", 1.11111116f},
        {"2.5" + std::string(8000, '0'), 2.5f},
        {"0." + std::string(6000, '0') + "25e6001", 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 12) + "... (" + std::to_string(c.text.size()) + " chars)");
        const RealParse parsed = ParseReal(c.text);
        ASSERT_TRUE(parsed.ok);
        // Compared as float, so small errors in the last extended digits do not matter.
        EXPECT_EQ(static_cast<float>(parsed.value), c.value);
    }
}

struct IntegerCase {
    std::string_view text;
    bool ok;
    std::int32_t value;
};

// "$", "x" and "0x" introduce hexadecimal digits, which may fill all 32 bits and are then taken as
// two's complement: $FFFFFFFF is -1. Leading zeros do not count towards the size. The smallest
// value is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
TEST(ParseInteger, Texts) {
    const std::vector<IntegerCase> cases = {
        {"12", true, 12},
        {"+12", true, 12},
        {"012", true, 12},
        {"-12", true, -12},
        {"0", true, 0},
        {"-0", true, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"$3E8", true, 1000},
        {"x3e8", true, 1000},
        {"X3E8", true, 1000},
        {"0x3E8", true, 1000},
        {"0X3e8", true, 1000},
        {"$FFFFFFFF", true, -1},
        {"$80000000", true, -2147483647 - 1},
        {"$00000000FF", true, 255},
        {"$abcdef", true, 0xABCDEF},
    };
    for (const IntegerCase& test : cases) {
        const IntegerParse parsed = ParseInteger(test.text);
        EXPECT_EQ(parsed.ok, test.ok) << test.text;
        EXPECT_EQ(parsed.value, test.value) << test.text;
    }
}

// The value is what had been read when parsing stopped, so it means nothing without ok. The sign
// is applied only on success, hence 12 for "-12x". For "2147483648" the last digit would pass the
// limit, which leaves 214748364. A sign before a hexadecimal prefix stops the reading at once.
TEST(ParseInteger, FailuresYieldTheDigitsReadBefore) {
    const std::vector<IntegerCase> cases = {
        {"", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"12.0", false, 12},
        {"1e2", false, 1},
        {"1 2", false, 1},
        {"3 dies", false, 3},
        {"-12x", false, 12},  // without the sign
        {"-$10", false, 0},
        {"+0x10", false, 0},
        {"$", false, 0},
        {"0x", false, 0},
        {"x", false, 0},
        {"$3G", false, 3},
        {"0x3E8Z", false, 1000},
        {" 12", false, 0},
        // On overflow: the digits before the one that overflowed.
        {"2147483648", false, 214748364},
        {"-2147483649", false, 214748364},
        {"10000000000000", false, 1000000000},
        {"$1FFFFFFFF", false, 0x1FFFFFFF},
    };
    for (const IntegerCase& test : cases) {
        const IntegerParse parsed = ParseInteger(test.text);
        EXPECT_EQ(parsed.ok, test.ok) << '"' << test.text << '"';
        EXPECT_EQ(parsed.value, test.value) << '"' << test.text << '"';
    }
}

struct FormatCase {
    float value;
    char separator;
    std::string_view text;
};

// The text starts with a blank, and a minus sign follows it. Rounding looks at the exact binary
// value: 1.0625 x 1000 = 1062.5 is a true half and gives 1.063, while 1.0005f is stored slightly
// lower and gives 1.000. A carry may lengthen the whole part, as 999.9996 becomes 1000.000. Large
// floats are written with all their digits, and a negative value rounded to zero keeps its sign.
TEST(FormatResult, ThreeDecimalsRoundedHalfAwayFromZeroOnTheExactValue) {
    const std::vector<FormatCase> cases = {
        {1.0625f, '.', " 1.063"},  // an exact half rounds up, unlike printf
        {-1.0625f, '.', " -1.063"},
        {0.0625f, '.', " 0.063"},
        {std::bit_cast<float>(0x3F400001u), '.', " 0.750"},  // 0.75000006
        {1.0005f, '.', " 1.000"},                            // the float lies just below 1.0005
        {0.0005f, '.', " 0.001"},                            // the float lies just above 0.0005
        {0.005f, '.', " 0.005"},
        {0.0f, '.', " 0.000"},
        {1e-10f, '.', " 0.000"},
        {2.0f, '.', " 2.000"},
        {78.54f, '.', " 78.540"},
        {999.9996f, '.', " 1000.000"},
        {1234567.0f, '.', " 1234567.000"},
        {1e10f, '.', " 10000000000.000"},
        {0x1p54f, '.', " 18014398509481984.000"},  // times 1000 still below 2^64
        {0x1p55f, '.', " 36028797018963968.000"},  // times 1000 above 2^64
        {std::numeric_limits<float>::max(), '.', " 340282346638528859811704183484516925440.000"},
        {1.0625f, ',', " 1,063"},
        {78.54f, ',', " 78,540"},
        {-0.0527f, ',', " -0,053"},
        {-0.0004f, '.', " -0.000"},  // negative, as printf writes it
    };
    for (const FormatCase& test : cases) {
        EXPECT_EQ(FormatResult(test.value, test.separator), test.text) << test.value;
    }
}

}  // namespace
}  // namespace core
