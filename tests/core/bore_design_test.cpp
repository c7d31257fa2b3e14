/*
 * Checks DesignBores, which replaces a "?" bore or wire in a chain of dies with the diameter whose
 * compacting ratio comes closest to a wanted one. The answers are not compared with fixed
 * diameters in the main test: RatioWith works out the ratio again through ComputeDieValues, and
 * the diameters 0.001 to either side must do no better. RatioText reads the same ratio as the
 * chain would show it. Separate tests pin down ties, and a last group checks the exact error
 * texts.
 */
#include "core/bore_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/die_chain_values.h"

namespace core {
namespace {

// The CR text the chain writes for a die (index 0 for die 1); empty when it writes none.
std::string RatioText(const ChainInputs& inputs, int index) {
    // Runs the whole chain and picks out the operation that sets this die's ratio field, so the
    // text has the chain's own formatting, such as the leading space in " 0.750".
    for (const FieldOperation& operation : CalculateDieChain(inputs, kPiValue, '.')) {
        if (operation.kind == FieldOperation::Kind::SetText &&
            operation.field == kDieFields[index].ratio) {
            return operation.text;
        }
    }
    return {};
}

// The stored CR of a die with the given bore (or wire) and every die before it as in inputs.
std::optional<float> RatioWith(const ChainInputs& inputs, int index, DesignedPart part,
                               const std::string& diameter) {
    // Carries the result of one die to the next, as a die's ratio depends on the dies before it.
    // The first die gets a null pointer.
    std::optional<DieValues> previous;
    for (int before = 0; before < index; ++before) {
        // The pointer leads into the value that this line replaces. That works because the call
        // has returned its result before the assignment overwrites the old one.
        previous = ComputeDieValues(inputs[before], previous ? &*previous : nullptr, kPiValue);
        // An invalid die breaks the chain, so no ratio can be given for the dies after it.
        if (!previous) {
            return std::nullopt;
        }
    }
    // Works on a copy, so the caller's chain keeps its own diameter while neighbouring ones are
    // tried.
    DieInputTexts die = inputs[index];
    (part == DesignedPart::Bore ? die.bore : die.wire) = diameter;
    const std::optional<DieValues> values =
        ComputeDieValues(die, previous ? &*previous : nullptr, kPiValue);
    return values ? std::optional<float>(values->ratio) : std::nullopt;
}

std::optional<float> RatioWithBore(const ChainInputs& inputs, int index, const std::string& bore) {
    return RatioWith(inputs, index, DesignedPart::Bore, bore);
}

// A "12.345" bore moved by steps of 0.001; the text must have exactly three decimals.
std::string Shifted(const std::string& bore, int steps) {
    // Counts in whole thousandths, so no binary rounding can creep into the text: "7.250" moved by
    // -1 is 7250 - 1 = 7249, "7.249". Moving "0.001" down gives "0.000", which is not a valid
    // diameter and so ends up infinitely far in Distance.
    const std::size_t point = bore.find('.');
    EXPECT_EQ(point + 4, bore.size()) << bore;
    const long long index =
        std::stoll(bore.substr(0, point)) * 1000 + std::stoll(bore.substr(point + 1)) + steps;
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%03lld", index / 1000, index % 1000);
    return text;
}

// Distance to the wanted ratio; an invalid die counts as infinitely far.
long double Distance(std::optional<float> ratio, float wanted) {
    // Subtracts in long double so that two ratios that lie close together are not made equal by
    // rounding the difference to float.
    return ratio ? std::fabs(static_cast<long double>(*ratio) - wanted) : INFINITY;
}

struct DesignCase {
    const char* name;
    std::vector<DieInputTexts> dies;
    // Either one ratio for all the asked dies or one for each of them, in the order of the dies;
    // fixed dies are not counted.
    std::vector<float> ratios;
    std::vector<std::string> ratioTexts;  // CR of every given die once its bore is filled in
};

// GoogleTest finds this overload by the argument's type and prints the case name, not the raw
// bytes of the struct.
void PrintTo(const DesignCase& test, std::ostream* out) {
    *out << test.name;
}

class BoreDesignTest : public ::testing::TestWithParam<DesignCase> {};

TEST_P(BoreDesignTest, FindsTheClosestBoreOnTheGrid) {
    const DesignCase& test = GetParam();
    const DesignedChain designed = DesignBores(test.dies, test.ratios, kPiValue);
    ASSERT_TRUE(designed.ok) << designed.error;
    EXPECT_EQ(designed.error, "");
    // Counts the asked dies met so far, which is the position of the next wanted ratio when there
    // is more than one.
    std::size_t asked = 0;
    for (int index = 0; index < kDieCount; ++index) {
        const DieInputTexts& die = designed.inputs[index];
        SCOPED_TRACE("die " + std::to_string(index + 1));
        // The result has a place for each possible die; those beyond the given ones must stay
        // blank.
        if (index >= static_cast<int>(test.dies.size())) {
            EXPECT_EQ(die.bore + die.wire + die.count, "");
            continue;
        }
        const DieInputTexts& given = test.dies[index];
        EXPECT_EQ(die.count, given.count);
        EXPECT_EQ(RatioText(designed.inputs, index), test.ratioTexts[index]);
        // Looks for the mark anywhere in the text, since " ?\t" asks for a bore too.
        const bool boreAsked = given.bore.find('?') != std::string::npos;
        const bool wireAsked = given.wire.find('?') != std::string::npos;
        if (!boreAsked) {
            EXPECT_EQ(die.bore, given.bore);
        }
        if (!wireAsked) {
            EXPECT_EQ(die.wire, given.wire);
        }
        if (!boreAsked && !wireAsked) {
            continue;
        }
        const DesignedPart part = boreAsked ? DesignedPart::Bore : DesignedPart::Wire;
        const std::string& designedText = boreAsked ? die.bore : die.wire;
        const float wanted = test.ratios.size() == 1 ? test.ratios[0] : test.ratios[asked];
        ++asked;
        // The dies before this one already hold their designed diameters, so the ratio is measured
        // in the finished chain.
        const long double found =
            Distance(RatioWith(designed.inputs, index, part, designedText), wanted);
        // Without this check an invalid answer would pass the next comparison whenever its smaller
        // neighbour is invalid too, as infinity is not more than infinity.
        ASSERT_NE(found, INFINITY) << designedText;
        // The smaller diameter is no closer; the larger one is farther, as a tie takes it.
        EXPECT_LE(
            found,
            Distance(RatioWith(designed.inputs, index, part, Shifted(designedText, -1)), wanted))
            << designedText;
        EXPECT_LT(found, Distance(RatioWith(designed.inputs, index, part, Shifted(designedText, 1)),
                                  wanted))
            << designedText;
    }
}

// The ratio is the area of wires and carried core over that of the bore, so squared diameters are
// enough to check a case. Twelve wires of 2.5 in a bore of 10 give 75 / 100 = 0.750. Asked for
// 1.1, die 1 gets a squared bore of about 75 / 1.1 = 68.2, and die 2 then has (68.2 + 37.5) / 144
// = 0.734. In TheSmallestBore the ratio is 1 at 0.001 and 0.25 at 0.002, so 0.001 is closest to
// 1.5.
INSTANTIATE_TEST_SUITE_P(
    BoreDesign, BoreDesignTest,
    ::testing::Values(DesignCase{"TwoBoresAfterAFixedDie",
                                 {{"10", "2.5", "12"}, {"?", "2.5", "6"}, {"?", "2.5", "6"}},
                                 {0.92f, 0.9f},
                                 {" 0.750", " 0.920", " 0.900"}},
                      DesignCase{"OneRatioForAll",
                                 {{"10", "2.5", "12"}, {"?", "2.5", "6"}, {"?", "2.5", "6"}},
                                 {0.95f},
                                 {" 0.750", " 0.950", " 0.950"}},
                      // Die 1 compacts, so die 2 carries its designed bore area.
                      DesignCase{"FirstDieAskedForBetweenBlanks",
                                 {{" ?\t", "2.5", "12"}, {"12", "2.5", "6"}},
                                 {1.1f},
                                 {" 1.100", " 0.734"}},
                      DesignCase{"AFixedDieBetweenAskedOnes",
                                 {{"?", "1.8", "7"}, {"6", "1.8", "12"}, {"?", "1.8", "18"}},
                                 {1.2f, 1.05f},
                                 {" 1.200", " 1.605", " 1.050"}},
                      DesignCase{"TheSmallestBore", {{"?", "0.001", "1"}}, {1.5f}, {" 1.000"}},
                      DesignCase{"TheWireOfTheSecondDie",
                                 {{"7.25", "2.6", "7"}, {"11.53", "?", "12"}},
                                 {0.92f},
                                 {" 0.900", " 0.920"}},
                      DesignCase{"TheWireOfTheFirstDieAndABoreAfterIt",
                                 {{"7.25", " ?", "7"}, {"?", "2.5", "12"}},
                                 {0.9f, 0.92f},
                                 {" 0.900", " 0.920"}}),
    [](const ::testing::TestParamInfo<DesignCase>& info) { return std::string(info.param.name); });

// "20000.001" and "20000.002" read as the same float, so both give the same CR exactly.
TEST(BoreDesign, ATieTakesTheLargerBore) {
    ChainInputs inputs{};
    inputs[0] = {"?", "632.456", "1000"};
    // Near 20000 floats lie about 0.00195 apart, so .001 and .002 both round to one step above
    // 20000, and .003 rounds to two.
    const std::optional<float> wanted = RatioWithBore(inputs, 0, "20000.001");
    ASSERT_TRUE(wanted);
    // These two checks make sure the tie exists and ends at 20000.002; otherwise the expected
    // answer below would prove nothing.
    ASSERT_EQ(RatioWithBore(inputs, 0, "20000.002"), wanted);
    ASSERT_NE(RatioWithBore(inputs, 0, "20000.003"), wanted);
    const DesignedChain designed = DesignBores({inputs[0]}, {*wanted}, kPiValue);
    ASSERT_TRUE(designed.ok) << designed.error;
    EXPECT_EQ(designed.inputs[0].bore, "20000.002");
}

// A wanted ratio exactly halfway between the CRs of two neighbouring bores takes the larger.
TEST(BoreDesign, AnExactMidpointTakesTheLargerBore) {
    ChainInputs inputs{};
    inputs[0] = {"?", "2.5", "6"};
    // Tries neighbouring pairs until one has a midpoint that a float can hold. Shifted writes
    // three decimals each time, so comparing the texts ends the loop at 7.100.
    for (std::string bore = "7.000"; bore != "7.100"; bore = Shifted(bore, 1)) {
        // The smaller bore has the higher ratio, hence the names.
        const std::optional<float> above = RatioWithBore(inputs, 0, bore);
        const std::optional<float> below = RatioWithBore(inputs, 0, Shifted(bore, 1));
        ASSERT_TRUE(above && below);
        // Halfway in extended precision, which holds it exactly; a float only now and then.
        const long double halfway = (static_cast<long double>(*above) + *below) / 2;
        const float wanted = static_cast<float>(halfway);
        // A rounded midpoint lies nearer to one of the two ratios and would not be a tie, so the
        // pair is skipped.
        if (wanted != halfway) {
            continue;
        }
        const DesignedChain designed = DesignBores({inputs[0]}, {wanted}, kPiValue);
        ASSERT_TRUE(designed.ok) << designed.error;
        EXPECT_EQ(designed.inputs[0].bore, Shifted(bore, 1));
        return;
    }
    // Keeps the test from passing without having checked a single tie.
    FAIL() << "no neighbouring bores with a float halfway between their CRs";
}

struct ErrorCase {
    const char* name;
    std::vector<DieInputTexts> dies;
    std::vector<float> ratios;
    // The whole message, compared letter for letter; dies are numbered from 1 in it.
    std::string error;
};

void PrintTo(const ErrorCase& test, std::ostream* out) {
    *out << test.name;
}

class BoreDesignErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(BoreDesignErrorTest, NamesTheReason) {
    const ErrorCase& test = GetParam();
    const DesignedChain designed = DesignBores(test.dies, test.ratios, kPiValue);
    EXPECT_FALSE(designed.ok);
    EXPECT_EQ(designed.error, test.error);
}

// A valid die with nothing to design, and one that asks for its bore; the cases below combine them
// so that usually one thing is wrong.
const DieInputTexts kFixed{"10", "2.5", "12"};
const DieInputTexts kAsked{"?", "2.5", "6"};

// A single ratio out of range is reported for the first asked die, which is die 2 after a fixed
// one. When an earlier die is bad, the message names the asked die and then the bad one, even with
// a valid die in between. In NoWireForTheRatio die 1 carries 75 into a squared bore of 16, so the
// ratio is above 4.6 before any wire is added.
INSTANTIATE_TEST_SUITE_P(
    BoreDesign, BoreDesignErrorTest,
    ::testing::Values(
        ErrorCase{"RatioAboveTwo",
                  {kFixed, kAsked, kAsked},
                  {0.9f, 2.5f},
                  "die 3: a compacting ratio of 2.5 lies outside 0.01 to 2"},
        ErrorCase{"RatioBelowAHundredth",
                  {kFixed, kAsked},
                  {0.005f},
                  "die 2: a compacting ratio of 0.005 lies outside 0.01 to 2"},
        ErrorCase{"SingleRatioOutsideNamesTheFirstAskedDie",
                  {kFixed, kAsked, kAsked},
                  {2.01f},
                  "die 2: a compacting ratio of 2.01 lies outside 0.01 to 2"},
        ErrorCase{"TooFewRatios",
                  {kAsked, kAsked, kAsked},
                  {0.9f, 0.9f},
                  "2 ratios for 3 bores asked for"},
        ErrorCase{"TooManyRatios", {kFixed, kAsked}, {0.9f, 0.9f}, "2 ratios for 1 bore asked for"},
        ErrorCase{"NoRatio", {kFixed, kAsked, kAsked}, {}, "0 ratios for 2 bores asked for"},
        ErrorCase{
            "NoBoreAskedFor", {kFixed}, {0.9f}, "no die asks for its bore or its wire (a \"?\")"},
        ErrorCase{"BoreAndWireAskedFor",
                  {kFixed, {"?", "?", "6"}},
                  {0.9f},
                  "die 2 asks for both its bore and its wire"},
        ErrorCase{"BoreGivenForAWireNotANumber",
                  {{"7,25", "?", "7"}},
                  {0.9f},
                  "die 1: the bore diameter \"7,25\" is not valid (0.001 or more)"},
        // Even the thinnest wire fills more than twice the bore after die 1.
        ErrorCase{"NoWireForTheRatio",
                  {{"10", "2.5", "12"}, {"4", "?", "6"}},
                  {0.9f},
                  "die 2: no wire gives a compacting ratio of 0.9"},
        ErrorCase{"NoDie", {}, {0.9f}, "1 to 5 dies are needed, 0 given"},
        ErrorCase{"SixDies",
                  {kFixed, kFixed, kFixed, kFixed, kFixed, kAsked},
                  {0.9f},
                  "1 to 5 dies are needed, 6 given"},
        ErrorCase{"WireTooThin",
                  {kFixed, {"?", "0.0009", "6"}},
                  {0.9f},
                  "die 2: the wire diameter \"0.0009\" is not valid (0.001 or more)"},
        ErrorCase{"WireNotANumber",
                  {{"?", "2,5", "6"}},
                  {0.9f},
                  "die 1: the wire diameter \"2,5\" is not valid (0.001 or more)"},
        ErrorCase{"NoWires",
                  {kFixed, {"?", "2.5", "0"}},
                  {0.9f},
                  "die 2: the wire count \"0\" is not valid (1 to 1000)"},
        ErrorCase{"TooManyWires",
                  {{"?", "2.5", "1001"}},
                  {0.9f},
                  "die 1: the wire count \"1001\" is not valid (1 to 1000)"},
        ErrorCase{"DieBeforeInvalid",
                  {{"10", "abc", "12"}, kAsked},
                  {0.9f},
                  "die 2: die 1 before it is missing or invalid"},
        ErrorCase{"EarlierDieMissing",
                  {{"", "", ""}, kFixed, kAsked},
                  {0.9f},
                  "die 3: die 1 before it is missing or invalid"},
        // The first asked-for die is designed; the second follows an invalid die.
        ErrorCase{"DieBeforeInvalidAfterADesignedOne",
                  {kAsked, {"10", "2.5", "0"}, kAsked},
                  {0.9f},
                  "die 3: die 2 before it is missing or invalid"},
        // Even a bore of 1,000,000 mm gives a CR above 2.
        ErrorCase{"WiresTooThickForAnyBore",
                  {{"?", "100000000", "1000"}},
                  {0.9f},
                  "die 1: no bore gives a compacting ratio of 0.9"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace core
