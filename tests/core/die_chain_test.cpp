/*
 * Checks what a run over up to five dies tells the window to do, as an ordered list of operations
 * that set a text, set a colour or clear a field. Small builders form expected lists where order
 * matters; elsewhere Apply replays the operations on an empty window and the final state is
 * checked. A valid die gives its CR colour, CR text, wire area and bore area, followed from die 2
 * on by the differential field. The first invalid die ends the run with clears for the results not
 * yet reached. Other tests call ComputeDieValues and ComputeDifferential directly and compare
 * stored floats bit for bit.
 */
#include "core/die_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/die_chain_values.h"
#include "core/numbers.h"

namespace core {

// Readable operations in failure messages.
void PrintTo(const FieldOperation& operation, std::ostream* out) {
    *out << kCalculationFieldNames[operation.field] << ' ';
    // GoogleTest finds this function through the namespace of its argument, so it must stay in
    // core itself and not move into the unnamed namespace below.
    switch (operation.kind) {
        case FieldOperation::Kind::SetText:
            *out << "text \"" << operation.text << '"';
            break;
        case FieldOperation::Kind::SetColour:
            *out << (operation.colour == ResultColour::Red ? "red" : "black");
            break;
        case FieldOperation::Kind::Clear:
            *out << "clear";
            break;
    }
}

namespace {

using Operations = std::vector<FieldOperation>;

FieldOperation Text(CalculationField field, std::string text) {
    return {FieldOperation::Kind::SetText, field, std::move(text)};
}

FieldOperation Colour(CalculationField field, ResultColour colour) {
    return {FieldOperation::Kind::SetColour, field, {}, colour};
}

FieldOperation Clear(CalculationField field) {
    return {FieldOperation::Kind::Clear, field, {}};
}

constexpr ResultColour kBlack = ResultColour::Black;
constexpr ResultColour kRed = ResultColour::Red;

Operations Clears(std::initializer_list<CalculationField> fields) {
    Operations operations;
    for (const CalculationField field : fields) {
        operations.push_back(Clear(field));
    }
    return operations;
}

Operations Concat(std::initializer_list<Operations> parts) {
    Operations all;
    for (const Operations& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Dies from 1 on; the dies not given stay empty.
ChainInputs Dies(std::initializer_list<DieInputTexts> dies) {
    // An empty die is invalid, so the first die not given ends the run. The copy does not check
    // its room: no more dies may be passed than ChainInputs holds.
    ChainInputs inputs{};
    std::copy(dies.begin(), dies.end(), inputs.begin());
    return inputs;
}

Operations Calculate(const ChainInputs& inputs, char decimalSeparator = '.') {
    return CalculateDieChain(inputs, kPiValue, decimalSeparator);
}

// A result field of the window after a run, starting from an empty window.
struct FieldState {
    std::string text;
    std::optional<ResultColour> colour;
};

// Holds one state per field, indexed by CalculationField. Later operations overwrite earlier ones,
// so a text that is written and then cleared ends up empty.
std::vector<FieldState> Apply(const Operations& operations) {
    std::vector<FieldState> window(kCalculationFieldCount);
    for (const FieldOperation& operation : operations) {
        FieldState& state = window[operation.field];
        switch (operation.kind) {
            case FieldOperation::Kind::SetText:
                state.text = operation.text;
                break;
            case FieldOperation::Kind::SetColour:
                state.colour = operation.colour;
                break;
            case FieldOperation::Kind::Clear:
                // The colour stays: a differential that is written in red and then cleared leaves
                // an empty field that is still red.
                state.text.clear();
                break;
        }
    }
    return window;
}

Operations OperationsOn(const Operations& operations, CalculationField field) {
    Operations selected;
    for (const FieldOperation& operation : operations) {
        if (operation.field == field) {
            selected.push_back(operation);
        }
    }
    return selected;
}

std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// The previous die supplies the area carried into this one; null stands for die 1. A failed
// expectation does not end the test, so an invalid die comes back as default values and the test
// runs on.
DieValues ValidDie(const DieInputTexts& texts, const DieValues* previous = nullptr) {
    const std::optional<DieValues> die = ComputeDieValues(texts, previous, kPiValue);
    EXPECT_TRUE(die.has_value()) << texts.bore << " / " << texts.wire << " / " << texts.count;
    return die.value_or(DieValues{});
}

// Pi and the quarter cancel out in the ratio: 12 * 2.5 * 2.5 / (10 * 10) = 0.75.
const DieInputTexts kReferenceDie = {"10", "2.5", "12"};  // CR 0.750, areas 58.905 and 78.540

// Results of die 1 for kReferenceDie.
const Operations kReferenceDieResults = {
    Colour(cr1, kBlack),
    Text(cr1, " 0.750"),
    Text(wa1, " 58.905"),
    Text(ba1, " 78.540"),
};

// Everything from die 2 on, in creation order.
const Operations kClearsFromDie2 = Clears(
    {cr2, cr3, cr4, wa2, ba2, wa3, ba3, wa4, ba4, cr5, wa5, ba5, DCR1_2, DCR2_3, DCR3_4, DCR4_5});
// DCR1_2 is not among these, since it belongs to dies 1 and 2, which both have their results when
// die 3 ends the run.
const Operations kClearsFromDie3 =
    Clears({cr3, cr4, wa3, ba3, wa4, ba4, cr5, wa5, ba5, DCR2_3, DCR3_4, DCR4_5});

TEST(PiValue, IsThreePointOneFourOneFiveNineAsFloat) {
    EXPECT_EQ(Bits(kPiValue), 0x40490FD0u);
    // With a bore of 2 the area is pi * 2 * 2 / 4, which is the constant itself.
    EXPECT_EQ(ValidDie({"2", "1", "1"}).boreArea, 3.1415901f);
}

TEST(DieChain, OneDieStoresTheReferenceBitPatterns) {
    const DieValues die = ValidDie(kReferenceDie);
    EXPECT_EQ(Bits(die.boreArea), 0x429D145Au);
    EXPECT_EQ(Bits(die.newWireArea), 0x426B9E88u);
    // Die 1 has nothing carried into it, so its total equals its own wire area.
    EXPECT_EQ(Bits(die.totalWireArea), 0x426B9E88u);
    EXPECT_EQ(Bits(die.ratio), 0x3F400001u);  // 0.75000006, shown as 0.750
}

TEST(DieChain, OneDieWritesItsResultsAndClearsEverythingToItsRight) {
    EXPECT_EQ(Calculate(Dies({kReferenceDie})), Concat({kReferenceDieResults, kClearsFromDie2}));
}

TEST(DieChain, CompactedDieCarriesItsBoreArea) {
    // Die 1 has CR 43.75 / 42.25 = 1.036, above 1, so it hands on its bore area 33.183 and not its
    // wire area 34.361. Die 2 then totals 33.183 + 58.905 = 92.088. The differential divides only
    // the new wire area by the bore growth: 58.905 / (103.869 - 33.183) = 0.833.
    const Operations expected = Concat({
        {Colour(cr1, kRed), Text(cr1, " 1.036"), Text(wa1, " 34.361"), Text(ba1, " 33.183")},
        {Colour(cr2, kBlack), Text(cr2, " 0.887"), Text(wa2, " 92.088"), Text(ba2, " 103.869")},
        {Colour(DCR1_2, kBlack), Text(DCR1_2, " 0.833")},
        kClearsFromDie3,
    });
    EXPECT_EQ(Calculate(Dies({{"6.5", "2.5", "7"}, {"11.5", "2.5", "12"}})), expected);
}

TEST(DieChain, CompactedDieGivesTheReferenceDifferentialBits) {
    const DieValues die1 = ValidDie({"6.5", "2.5", "7"});
    const DieValues die2 = ValidDie({"11.5", "2.5", "12"}, &die1);
    EXPECT_GT(die1.ratio, 1.0f);
    // The new wire area leaves out what die 1 carried in; only the total includes it.
    EXPECT_EQ(FormatResult(die2.newWireArea, '.'), " 58.905");
    const std::optional<float> differential = ComputeDifferential(die1, die2);
    ASSERT_TRUE(differential.has_value());
    EXPECT_EQ(Bits(*differential), 0x3F555556u);
}

TEST(DieChain, DifferentialDividesByTheUnroundedBoreGrowth) {
    // The bore areas 78.540 and 336.535 lie in different binades, so their difference needs
    // more than 24 bits; rounding it to a float first would give 0x3E69CC0D.
    const DieValues die1 = ValidDie(kReferenceDie);
    const DieValues die2 = ValidDie({"20.7", "2.5", "12"}, &die1);
    const std::optional<float> differential = ComputeDifferential(die1, die2);
    ASSERT_TRUE(differential.has_value());
    EXPECT_EQ(Bits(*differential), 0x3E69CC0Cu);
}

TEST(DieChain, UncompactedDieCarriesItsWireArea) {
    // Here die 1 stays below CR 1 and hands on its wire area: 34.361 + 58.905 = 93.266. Carrying
    // the bore area 41.854 would give 100.759 instead.
    const std::vector<FieldState> window =
        Apply(Calculate(Dies({{"7.3", "2.5", "7"}, {"12", "2.5", "12"}})));
    const std::vector<std::pair<CalculationField, std::string>> expected = {
        {cr1, " 0.821"},  {wa1, " 34.361"},  {ba1, " 41.854"},   {cr2, " 0.825"},
        {wa2, " 93.266"}, {ba2, " 113.097"}, {DCR1_2, " 0.827"}, {cr3, ""},
    };
    for (const auto& [field, text] : expected) {
        EXPECT_EQ(window[field].text, text) << kCalculationFieldNames[field];
    }
}

TEST(DieChain, DecimalSeparatorComesFromTheCaller) {
    // The separator affects the result texts only: the inputs "10" and "2.5" are still read with a
    // point.
    const std::vector<FieldState> window = Apply(Calculate(Dies({kReferenceDie}), ','));
    EXPECT_EQ(window[cr1].text, " 0,750");
    EXPECT_EQ(window[wa1].text, " 58,905");
    EXPECT_EQ(window[ba1].text, " 78,540");
}

TEST(DieChain, FiveValidDiesFillAllNineteenResultFields) {
    // Dies 1 and 2 stay below CR 1, and die 3 reaches 117.810 / 113.097 = 1.042. From there on
    // bore areas are carried: cr5 is (132.732 + 29.452) / 153.938 = 1.054, and DCR4_5 is 29.452 /
    // (153.938 - 132.732) = 1.389.
    const std::vector<FieldState> window = Apply(Calculate(Dies({
        kReferenceDie,
        {"11", "2.5", "6"},
        {"12", "2.5", "6"},
        {"13", "2.5", "6"},
        {"14", "2.5", "6"},
    })));
    for (int field = 0; field < kCalculationFieldCount; ++field) {
        // A tag above zero marks a result field. The other 15 of the 34 are the three inputs of
        // each die, which a run must not write to.
        const bool isResult = kCalculationFieldTags[field] > 0;
        EXPECT_EQ(window[field].text.empty(), !isResult) << kCalculationFieldNames[field];
    }
    EXPECT_EQ(window[cr5].text, " 1.054");
    EXPECT_EQ(window[DCR4_5].text, " 1.389");
}

struct ValidityCase {
    const char* what;
    DieInputTexts texts;
    bool valid;
};

void ExpectValidity(const std::vector<ValidityCase>& cases) {
    for (const ValidityCase& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(ComputeDieValues(test.texts, nullptr, kPiValue).has_value(), test.valid);
    }
}

TEST(DieValidity, DiameterLimits) {
    // The limit applies to the stored float: 0.001 rounds slightly upwards and passes, while 1e-50
    // is below the smallest float and becomes zero.
    ExpectValidity({
        {"bore and wire 0.001 (float slightly above)", {"0.001", "0.001", "1"}, true},
        {"bore 0.0009", {"0.0009", "0.0009", "1"}, false},
        {"wire 0.0009", {"0.001", "0.0009", "1"}, false},
        {"bore 1e-50 (float zero)", {"1e-50", "1e-50", "1"}, false},
        {"bore 0", {"0", "2.5", "12"}, false},
        {"bore -2", {"-2", "2.5", "12"}, false},
        {"wire 0", {"10", "0", "12"}, false},
        {"bore negative zero", {"-.", "2.5", "12"}, false},
    });
}

TEST(DieValidity, WireCountLimitsAndForms) {
    // "12.0" and "1e2" name usable counts but are refused for their form. The three hexadecimal
    // forms all mean 1000, the highest count allowed, so reading them correctly also keeps them
    // within the limit.
    ExpectValidity({
        {"1 wire", {"10", "2.5", "1"}, true},
        {"1000 wires", {"10", "0.25", "1000"}, true},
        {"1001 wires", {"10", "0.25", "1001"}, false},
        {"0 wires", {"10", "2.5", "0"}, false},
        {"-3 wires", {"10", "2.5", "-3"}, false},
        {"12.0", {"10", "2.5", "12.0"}, false},
        {"1e2", {"10", "0.25", "1e2"}, false},
        {"+12", {"10", "2.5", "+12"}, true},
        {"$3E8", {"10", "0.25", "$3E8"}, true},
        {"0x3e8", {"10", "0.25", "0x3e8"}, true},
        {"X3E8", {"10", "0.25", "X3E8"}, true},
    });
}

TEST(DieValidity, TextForms) {
    ExpectValidity({
        {"blanks and controls around", {" 10 ", "\t2.5\r\n", "12 "}, true},
        {"comma", {"10", "2,5", "12"}, false},
        {"unit after the number", {"10", "2.5mm", "12"}, false},
        {"blank inside", {"10", "2 .5", "12"}, false},
        {"all empty", {"", "", ""}, false},
        {"count empty", {"10", "2.5", ""}, false},
    });
}

TEST(DieValidity, RatioLimits) {
    // The pairs 0.3 with 0.03 and 0.5 with 0.05 both have a ratio of 0.01 on paper. Rounding the
    // areas to floats sets their stored ratios one float apart, and the limit falls between them:
    // the lower is refused, the upper accepted.
    ExpectValidity({
        {"CR exactly 2", {"5", "5", "2"}, true},
        {"CR 3", {"5", "5", "3"}, false},
        {"CR just above 2", {"5", "5.0001", "2"}, false},
        {"CR the float nearest 0.01 (0x3C23D70A)", {"0.3", "0.03", "1"}, false},
        {"CR the float after it (0x3C23D70B)", {"0.5", "0.05", "1"}, true},
    });
    EXPECT_EQ(Bits(ValidDie({"0.5", "0.05", "1"}).ratio), 0x3C23D70Bu);
}

TEST(DieValidity, ValuesBeyondTheFloatRangeMakeTheDieInvalid) {
    // For 1.5e19, pi * d * d is about 7.07e38, above the float maximum of about 3.40e38, and only
    // the quarter of it, 1.77e38, fits. The product must therefore be formed in a wider type and
    // stored as a float at the end. For 2.1e19 even the quarter, 3.46e38, is too large.
    ExpectValidity({
        {"large but finite areas", {"1.5e19", "1.5e19", "1"}, true},
        {"diameters beyond the float range", {"1e39", "1e39", "1"}, false},
        {"bore diameter beyond the float range", {"1e39", "2.5", "12"}, false},
        {"areas beyond the float range", {"2.1e19", "2.1e19", "1"}, false},
        {"wire area beyond the float range", {"1e19", "1e18", "1000"}, false},
    });
}

TEST(DieChain, RatioOfExactlyTwoIsShownRed) {
    EXPECT_EQ(ValidDie({"5", "5", "2"}).ratio, 2.0f);
    const std::vector<FieldState> window = Apply(Calculate(Dies({{"5", "5", "2"}})));
    EXPECT_EQ(window[cr1].text, " 2.000");
    EXPECT_EQ(window[cr1].colour, kRed);
}

TEST(DieChain, AllFieldsEmptyClearsAllNineteenResultFields) {
    // The clears follow the creation order of the fields and not the dies: four CR fields come
    // first, and cr5 only after ba4.
    EXPECT_EQ(Calculate(ChainInputs{}),
              Clears({cr1, cr2, cr3, cr4, wa1, ba1, wa2, ba2, wa3, ba3, wa4, ba4, cr5, wa5, ba5,
                      DCR1_2, DCR2_3, DCR3_4, DCR4_5}));
}

TEST(DieChain, InvalidDieStopsTheRunEvenWithAValidDieAfterIt) {
    // Die 2 has a CR above 2; die 3 alone would be valid.
    const ChainInputs inputs = Dies({kReferenceDie, {"5", "5", "3"}, {"12", "2.5", "12"}});
    // Die 2 adds its own 58.905 to the 58.905 carried from die 1 over a bore area of 19.635, which
    // gives a CR of 6. Nothing is written for it, and die 3 is cleared along with the rest.
    EXPECT_EQ(Calculate(inputs), Concat({kReferenceDieResults, kClearsFromDie2}));
}

TEST(DieChain, InvalidFifthDieClearsOnlyItsOwnResults) {
    const DieInputTexts validDies[] = {
        kReferenceDie, {"11", "2.5", "6"}, {"12", "2.5", "6"}, {"13", "2.5", "6"}};
    for (const DieInputTexts& invalid :
         {DieInputTexts{"0", "2.5", "6"}, {"-2", "2.5", "6"}, {"14", "0", "6"}}) {
        SCOPED_TRACE(invalid.bore + " / " + invalid.wire);
        const Operations operations =
            Calculate(Dies({validDies[0], validDies[1], validDies[2], validDies[3], invalid}));
        // Die 5 is the last, so its three results and the differential leading to it are all that
        // is left to clear. What dies 1 to 4 wrote must survive, which the window check below
        // confirms for die 4.
        const Operations lastFour(operations.end() - 4, operations.end());
        EXPECT_EQ(lastFour, Clears({cr5, wa5, ba5, DCR4_5}));
        const std::vector<FieldState> window = Apply(operations);
        EXPECT_EQ(window[cr4].text, " 1.074");
        EXPECT_EQ(window[DCR3_4].text, " 1.500");
    }
}

struct DifferentialCase {
    const char* what;
    DieInputTexts die2;  // after kReferenceDie, bore area 78.540
    Operations expected;
};

TEST(DieChain, DifferentialField) {
    // A bore area that grows by 0.001 or less gives no differential, so the field is just cleared:
    // 10.00001 adds about 0.00016. Otherwise colour and text are written first, and a value
    // outside 0.1 to 10 is cleared after that. With a bore of 10.1 the growth is 1.579, and 58.905
    // / 1.579 is about 37.3, above 10. With a bore of 9 the growth is -14.923, and 0.785 / -14.923
    // = -0.053.
    const std::vector<DifferentialCase> cases = {
        {"equal bores", {"10", "1", "1"}, {Clear(DCR1_2)}},
        {"bore growth within 0.001", {"10.00001", "1", "1"}, {Clear(DCR1_2)}},
        {"DCR shown red", {"11", "2.5", "12"}, {Colour(DCR1_2, kRed), Text(DCR1_2, " 3.571")}},
        {"smaller bore: negative DCR written, then cleared",
         {"9", "1", "1"},
         {Colour(DCR1_2, kBlack), Text(DCR1_2, " -0.053"), Clear(DCR1_2)}},
        {"DCR above 10: cleared, colour kept",
         {"10.1", "2.5", "12"},
         {Colour(DCR1_2, kRed), Text(DCR1_2, " 37.313"), Clear(DCR1_2)}},
        {"DCR below 0.1: cleared",
         {"20", "1", "1"},
         {Colour(DCR1_2, kBlack), Text(DCR1_2, " 0.003"), Clear(DCR1_2)}},
    };
    for (const DifferentialCase& test : cases) {
        SCOPED_TRACE(test.what);
        const Operations operations = Calculate(Dies({kReferenceDie, test.die2}));
        EXPECT_EQ(OperationsOn(operations, DCR1_2), test.expected);
        // A differential that cannot be shown does not make die 2 invalid; its own results stay in
        // the window.
        EXPECT_FALSE(Apply(operations)[cr2].text.empty()) << "die 2 itself is shown";
    }
}

TEST(DieChain, DieResultsComeBeforeTheDifferentialField) {
    const Operations operations = Calculate(Dies({kReferenceDie, {"11", "2.5", "12"}}));
    const Operations expectedStart = Concat({
        kReferenceDieResults,
        {Colour(cr2, kRed), Text(cr2, " 1.240"), Text(wa2, " 117.810"), Text(ba2, " 95.033")},
        {Colour(DCR1_2, kRed), Text(DCR1_2, " 3.571")},
    });
    // Only the first ten operations are compared, as the clears from die 3 on follow them.
    EXPECT_EQ(Operations(operations.begin(), operations.begin() + expectedStart.size()),
              expectedStart);
}

}  // namespace
}  // namespace core
