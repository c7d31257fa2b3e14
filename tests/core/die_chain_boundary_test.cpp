// The exact limits of the die-chain calculation, which random inputs almost never hit: each
// row lands a stored 32-bit value exactly on a limit or on the float next to it, checks that
// it does, and then checks what the result field shows.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/die_chain.h"
#include "core/die_chain_values.h"
#include "core/numbers.h"

namespace core {
namespace {

// What a result field holds after a run on an empty window: its text and its last colour
// (none when the run never coloured it).
struct FieldState {
    std::string text;
    std::optional<ResultColour> colour;

    bool operator==(const FieldState&) const = default;
};

FieldState FinalState(const std::vector<FieldOperation>& operations, CalculationField field) {
    FieldState state;
    for (const FieldOperation& operation : operations) {
        if (operation.field != field) {
            continue;
        }
        if (operation.kind == FieldOperation::Kind::SetColour) {
            state.colour = operation.colour;
        } else {
            state.text = operation.kind == FieldOperation::Kind::SetText ? operation.text : "";
        }
    }
    return state;
}

void PrintTo(const FieldState& state, std::ostream* out) {
    *out << '"' << state.text << "\" ";
    if (!state.colour) {
        *out << "uncoloured";
    } else {
        *out << (*state.colour == ResultColour::Red ? "red" : "black");
    }
}

std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// A diameter text as the calculation stores it: parsed in extended precision, kept as a float.
float StoredDiameter(const std::string& text) {
    return static_cast<float>(ParseReal(text).value);
}

// The CR of a single die as the calculation forms it, also where the die is refused for it:
// both areas ((leading * d) * d) * 0.25 in extended precision, each stored as a float.
float StoredRatio(const DieInputTexts& die) {
    const auto area = [](long double leading, float diameter) {
        return static_cast<float>(leading * diameter * diameter * 0.25L);
    };
    const float count = static_cast<float>(ParseInteger(die.count).value);
    const float boreArea = area(kPiValue, StoredDiameter(die.bore));
    const float wireArea =
        area(static_cast<long double>(count) * kPiValue, StoredDiameter(die.wire));
    return static_cast<float>(static_cast<long double>(wireArea) / boreArea);
}

constexpr std::optional<ResultColour> kRed = ResultColour::Red;
constexpr std::optional<ResultColour> kBlack = ResultColour::Black;
constexpr std::optional<ResultColour> kUncoloured = std::nullopt;

struct BoundaryCase {
    const char* what;
    DieInputTexts die;
    std::uint32_t storedBits;  // of the value the row is about
    FieldState shown;
};

// Die 1 alone; the value is its CR, shown in cr1.
TEST(DieChainBoundary, RatioLimitsAndRedThreshold) {
    const std::vector<BoundaryCase> cases = {
        {"CR just below 1: black", {"12", "8.485281", "2"}, 0x3F7FFFFF, {" 1.000", kBlack}},
        {"CR exactly 1: red", {"10", "10", "1"}, 0x3F800000, {" 1.000", kRed}},
        {"CR just above 1: red", {"12", "12.000001", "1"}, 0x3F800001, {" 1.000", kRed}},
        {"CR below the float of 0.01: refused", {"7", "0.4949747", "2"}, 0x3C23D709, {}},
        {"CR the float of 0.01, 0.0099999998: refused", {"25", "1.767767", "2"}, 0x3C23D70A, {}},
        {"CR the float after it: shown", {"11", "0.7778175", "2"}, 0x3C23D70B, {" 0.010", kBlack}},
        {"CR just below 2: red", {"12", "16.970562", "1"}, 0x3FFFFFFF, {" 2.000", kRed}},
        {"CR exactly 2: red", {"10", "10", "2"}, 0x40000000, {" 2.000", kRed}},
        {"CR just above 2: refused", {"12", "12.000001", "2"}, 0x40000001, {}},
    };
    for (const BoundaryCase& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(Bits(StoredRatio(test.die)), test.storedBits);
        const ChainInputs inputs = {test.die};
        EXPECT_EQ(FinalState(CalculateDieChain(inputs, kPiValue, '.'), cr1), test.shown);
    }
}

// Die 2 after the reference die (bore area 78.540, CR 0.750); the value is their DCR, which is
// written with its colour and then cleared when it lies outside 0.1 to 10.
TEST(DieChainBoundary, DifferentialLimitsAndRedThreshold) {
    const DieInputTexts referenceDie = {"10", "2.5", "12"};
    const std::vector<BoundaryCase> cases = {
        {"DCR just below 1: black", {"15", "11.18034", "1"}, 0x3F7FFFFF, {" 1.000", kBlack}},
        {"DCR exactly 1: red", {"11", "4.5825766", "1"}, 0x3F800000, {" 1.000", kRed}},
        {"DCR just above 1: red", {"20", "10", "3"}, 0x3F800001, {" 1.000", kRed}},
        {"DCR just below the float of 0.1: cleared",
         {"17", "4.347413", "1"},
         0x3DCCCCCC,
         {"", kBlack}},
        {"DCR the float of 0.1, 0.10000000149: kept",
         {"13", "2.626785", "1"},
         0x3DCCCCCD,
         {" 0.100", kBlack}},
        {"DCR the float after it: kept", {"11", "1.449138", "1"}, 0x3DCCCCCE, {" 0.100", kBlack}},
        {"DCR just below 10: kept", {"10.7", "12.03744", "1"}, 0x411FFFFF, {" 10.000", kRed}},
        {"DCR exactly 10: kept", {"10.5", "10.124232", "1"}, 0x41200000, {" 10.000", kRed}},
        {"DCR just above 10: cleared", {"10.4", "9.033273", "1"}, 0x41200001, {"", kRed}},
    };
    const std::optional<DieValues> die1 = ComputeDieValues(referenceDie, nullptr, kPiValue);
    ASSERT_TRUE(die1.has_value());
    for (const BoundaryCase& test : cases) {
        SCOPED_TRACE(test.what);
        const std::optional<DieValues> die2 = ComputeDieValues(test.die, &*die1, kPiValue);
        ASSERT_TRUE(die2.has_value());
        const std::optional<float> differential = ComputeDifferential(*die1, *die2);
        ASSERT_TRUE(differential.has_value());
        EXPECT_EQ(Bits(*differential), test.storedBits);
        const ChainInputs inputs = {referenceDie, test.die};
        EXPECT_EQ(FinalState(CalculateDieChain(inputs, kPiValue, '.'), DCR1_2), test.shown);
    }
}

// Die 1 with one wire and a bore equal to the wire or just above it; the value is the stored
// float of the diameter the row is about.
TEST(DieChainBoundary, SmallestDiameter) {
    struct DiameterCase {
        const char* what;
        DieInputTexts die;
        std::string checkedDiameter;
        std::uint32_t storedBits;
        FieldState shown;
    };
    const std::vector<DiameterCase> cases = {
        {"0.001, whose float 0.0010000000475 lies above it",
         {"0.001", "0.001", "1"},
         "0.001",
         0x3A83126F,
         {" 1.000", kRed}},
        {"bore the float after it",
         {"0.0010000002", "0.0010000002", "1"},
         "0.0010000002",
         0x3A831270,
         {" 1.000", kRed}},
        {"bore the float before it",
         {"0.0009999999", "0.001", "1"},
         "0.0009999999",
         0x3A83126E,
         {}},
        {"wire the float before it",
         {"0.001", "0.0009999999", "1"},
         "0.0009999999",
         0x3A83126E,
         {}},
        {"bore 0.0009", {"0.0009", "0.0009", "1"}, "0.0009", 0x3A6BEDFA, {}},
        {"wire 0.0009", {"0.001", "0.0009", "1"}, "0.0009", 0x3A6BEDFA, {}},
    };
    for (const DiameterCase& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(Bits(StoredDiameter(test.checkedDiameter)), test.storedBits);
        const ChainInputs inputs = {test.die};
        EXPECT_EQ(FinalState(CalculateDieChain(inputs, kPiValue, '.'), cr1), test.shown);
    }
}

TEST(DieChainBoundary, WireCountLimits) {
    struct CountCase {
        const char* what;
        DieInputTexts die;
        FieldState shown;
    };
    const std::vector<CountCase> cases = {
        {"no wire: refused", {"10", "2.5", "0"}, {}},
        {"one wire", {"10", "2.5", "1"}, {" 0.063", kBlack}},
        {"1000 wires", {"10", "0.25", "1000"}, {" 0.625", kBlack}},
        {"1001 wires: refused", {"10", "0.25", "1001"}, {}},
    };
    for (const CountCase& test : cases) {
        SCOPED_TRACE(test.what);
        const ChainInputs inputs = {test.die};
        EXPECT_EQ(FinalState(CalculateDieChain(inputs, kPiValue, '.'), cr1), test.shown);
    }
}

}  // namespace
}  // namespace core
