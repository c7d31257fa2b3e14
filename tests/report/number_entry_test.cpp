// The one reader of numbers typed into conductor fields: the point everywhere, the user's own
// separator in the windows, lists and "low-high" ranges.

#include "report/number_entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// No value means that the text has to be refused, which is different from reading it as zero.
struct NumberCase {
    const char* text;
    char separator;
    std::optional<double> value;
};

// The point is read under either separator, while a comma is a decimal sign only when it is the
// separator given. The whole text must be one number: a trailing letter, an inner blank, a leading
// plus or a thousands comma refuses it. The values can be compared exactly because text and
// literal round to the same double.
TEST(NumberEntry, ReadsAWholeNumberWithThePointOrTheSeparatorGiven) {
    const NumberCase cases[] = {
        {"1.04", '.', 1.04},         {" 1.04\t", '.', 1.04},  // blanks around it
        {"1,04", ',', 1.04},                                  // the windows under a decimal comma
        {"1.04", ',', 1.04},                                  // and the point as well
        {"1,04", '.', std::nullopt},  // crcalc, and the windows under a decimal point
        {"-40", '.', -40},           {"2e-3", '.', 0.002},           {"", '.', std::nullopt},
        {"  ", '.', std::nullopt},   {"1.0x", '.', std::nullopt},    {"1 04", '.', std::nullopt},
        {"+1", '.', std::nullopt},   {"1,000.5", ',', std::nullopt},
    };
    for (const NumberCase& test : cases) {
        EXPECT_EQ(report::ReadNumber(test.text, test.separator), test.value)
            << '"' << test.text << "\" under '" << test.separator << "'";
    }
}

TEST(NumberEntry, NanAndInfinityAreNumbersThatRangeChecksRefuse) {
    // NaN equals nothing, itself included, so it could not stand in the table of cases above. The
    // fallback 0 makes a refused text fail the check.
    EXPECT_TRUE(std::isnan(report::ReadNumber("nan").value_or(0)));
    EXPECT_TRUE(std::isinf(report::ReadNumber("inf").value_or(0)));
}

// An empty or blank field and an unreadable one both give no value; the flag alone tells them
// apart, so a caller has to look at it before taking a missing value as left out.
TEST(NumberEntry, AnEmptyFieldIsNoValueAndNoFault) {
    const struct {
        const char* text;
        std::optional<double> value;
        bool bad;
    } cases[] = {
        {"", std::nullopt, false},
        {" \t ", std::nullopt, false},
        {" 88 ", 88, false},
        {"warm", std::nullopt, true},
    };
    for (const auto& test : cases) {
        const report::OptionalNumber read = report::ReadOptionalNumber(test.text);
        EXPECT_EQ(read.value, test.value) << test.text;
        EXPECT_EQ(read.bad, test.bad) << test.text;
    }
}

// One list as typed, with the separator that decides what its commas mean.
struct ListCase {
    const char* text;
    char separator;
    std::optional<std::vector<double>> numbers;
};

// Under a decimal point "2.60,2.50" is two numbers, under a decimal comma "2,60 2.50" is two as
// well, since there the comma belongs to the number. One unreadable entry refuses the whole list
// instead of being dropped, and a list without a number is refused, not returned empty.
TEST(NumberEntry, ListsArePartedByBlanksSemicolonsAndCommasThatSeparateNoDecimals) {
    const ListCase cases[] = {
        {"2.60, 2.50", '.', std::vector<double>{2.60, 2.50}},
        {"2.60,2.50;2.40\t2.30", '.', std::vector<double>{2.60, 2.50, 2.40, 2.30}},
        {"2,60; 2,50", ',', std::vector<double>{2.60, 2.50}},
        {"2,60 2.50", ',', std::vector<double>{2.60, 2.50}},
        {"7.30", '.', std::vector<double>{7.30}},
        {"2.60, x", '.', std::nullopt},
        {" , ; ", '.', std::nullopt},
        {"", '.', std::nullopt},
    };
    for (const ListCase& test : cases) {
        EXPECT_EQ(report::ReadNumbers(test.text, test.separator), test.numbers)
            << '"' << test.text << "\" under '" << test.separator << "'";
    }
}

// A minus in front belongs to the first number, so "-1-2" runs from −1 to 2 and "-0.50" is no
// range at all. Both ends are required, and each follows the separator rule of a single number.
TEST(NumberEntry, ARangeIsTwoNumbersPartedByADash) {
    const struct {
        const char* text;
        char separator;
        std::optional<std::pair<double, double>> range;
    } cases[] = {
        {"0.50-5.00", '.', std::pair{0.5, 5.0}},
        {" 0.50 - 5.00 ", '.', std::pair{0.5, 5.0}},
        {"0,50-5,00", ',', std::pair{0.5, 5.0}},
        {"-1-2", '.', std::pair{-1.0, 2.0}},
        {"0,50-5,00", '.', std::nullopt},
        {"0.50", '.', std::nullopt},
        {"-0.50", '.', std::nullopt},
        {"0.50-", '.', std::nullopt},
        {"a-b", '.', std::nullopt},
    };
    for (const auto& test : cases) {
        const std::optional<report::NumberRange> range =
            report::ReadRange(test.text, test.separator);
        // Stops at the first mismatch, so that below a range that was read also has an expected
        // one to compare with.
        ASSERT_EQ(range.has_value(), test.range.has_value()) << test.text;
        if (range) {
            EXPECT_EQ(range->low, test.range->first) << test.text;
            EXPECT_EQ(range->high, test.range->second) << test.text;
        }
    }
}

// A single value comes back as a band with equal ends, so callers handle one shape. "-0.5" is
// therefore a value here, though it is refused as a range. The longer em dash and a third number
// are refused.
TEST(NumberEntry, ABandIsOneValueOrARangePartedByADashOrAnEnDash) {
    const struct {
        const char* text;
        char separator;
        std::optional<std::pair<double, double>> band;
    } cases[] = {
        {"11.8", '.', std::pair{11.8, 11.8}},
        {"11.6-12.0", '.', std::pair{11.6, 12.0}},
        {"11.6–12.0", '.', std::pair{11.6, 12.0}},
        {" 11,6 – 12 ", ',', std::pair{11.6, 12.0}},
        {"-0.5", '.', std::pair{-0.5, -0.5}},
        {"", '.', std::nullopt},
        {"11.6–", '.', std::nullopt},
        {"11.6—12.0", '.', std::nullopt},
        {"11.6-12-13", '.', std::nullopt},
    };
    for (const auto& test : cases) {
        const std::optional<report::NumberRange> band =
            report::ReadValueOrRange(test.text, test.separator);
        // Whether a band was read has to agree first; the ends are compared only when there is
        // one.
        ASSERT_EQ(band.has_value(), test.band.has_value()) << test.text;
        if (band) {
            EXPECT_EQ(band->low, test.band->first) << test.text;
            EXPECT_EQ(band->high, test.band->second) << test.text;
        }
    }
}

}  // namespace
