/*
 * Checks the rules for names typed by the user: upper-casing, the set of allowed characters, the
 * search for the first refused one with its message, and insertion at the caret. All of them work
 * on single bytes, so the superscript two and the diameter sign are the one-byte codes B2 and D8.
 * The search yields an index, from which the refused character is cut out for the message.
 */
#include "core/name_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/core/core_test_support.h"

namespace core {
namespace {

using core::testing_support::Escaped;

using namespace std::string_view_literals;

TEST(NameRulesUpperCase, OnlyLettersAToZChange) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"", ""},
        {"abc xyz", "ABC XYZ"},
        {"Cable 7_b", "CABLE 7_B"},
        {"ABC", "ABC"},
        {"`{@[", "`{@["},                          // the neighbours of the letters stay
        {"\xF8\xE9\xE0\xFF", "\xF8\xE9\xE0\xFF"},  // accented letters stay lower case
        {"\xD8\xB2", "\xD8\xB2"},
    };
    for (const auto& [text, upper] : cases) {
        EXPECT_EQ(UpperCaseLetters(text), upper) << Escaped(text);
    }
}

TEST(NameRulesCharacter, AllowsLettersDigitsFewSignsSuperscriptTwoAndDiameter) {
    const std::string allowed =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 +-._\xB2\xD8";
    // The counter is an int, as a char could not reach 256 to end the loop. Code 0 is expected to
    // be refused: the literal's closing zero is not part of the string, so find does not meet it.
    for (int code = 0; code < 256; ++code) {
        const char character = static_cast<char>(code);
        EXPECT_EQ(IsAllowedNameCharacter(character), allowed.find(character) != std::string::npos)
            << "character " << code;
    }
}

TEST(NameRulesCharacter, LowerCaseFormOfTheDiameterSignIsRefused) {
    // The diameter sign passes, its lower-case form does not, since only a to z are upper-cased.
    EXPECT_TRUE(IsAllowedNameCharacter('\xD8'));
    EXPECT_FALSE(IsAllowedNameCharacter('\xF8'));
    EXPECT_FALSE(IsAllowedNameCharacter('\xE9'));
    // An accented capital is refused as well, so it is not the case of the letter that decides.
    EXPECT_FALSE(IsAllowedNameCharacter('\xC9'));
}

struct CheckCase {
    std::string_view text;
    // Zero-based index of the refused character. Index 0 is a real finding and differs from
    // nullopt, which means that none was refused.
    std::optional<std::size_t> refused;
};

// Empty and blank names pass, because this check looks at characters and not at whether a name is
// present.
TEST(NameRulesCheck, ReportsTheFirstRefusedCharacterFromTheLeft) {
    const std::vector<CheckCase> cases = {
        {"", std::nullopt},
        {"Cable 7", std::nullopt},
        {"cable_7-b+c.d", std::nullopt},
        {"\xD8 12 mm\xB2", std::nullopt},
        {"   ", std::nullopt},
        {"/ab", 0},
        {"a/b", 1},
        {"ab?", 2},
        {"a*b", 1},
        {"a\"b", 1},
        {"a\tb", 1},
        {"ab\0c"sv, 2},
        {"\0"sv, 0},
        {"caf\xE9", 3},
        {"\xF8 12", 0},
        {"Cable\\7", 5},
        {"Cable:7", 5},
        // Two refused characters: only the first counts.
        {"a*b/c", 1},
        {"ab/?", 2},
    };
    for (const CheckCase& test : cases) {
        EXPECT_EQ(CheckNameCharacters(test.text), test.refused) << Escaped(test.text);
    }
}

TEST(NameRulesCheck, MessageQuotesTheRefusedCharacter) {
    EXPECT_EQ(CannotUseMessage("x"), "Cannot use \"x\"");
    EXPECT_EQ(CannotUseMessage("\xF8"), "Cannot use \"\xF8\"");

    const std::string_view name = "Cable*7/2";
    const std::optional<std::size_t> refused = CheckNameCharacters(name);
    // Must stop the test here, since the index is dereferenced below.
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(CannotUseMessage(name.substr(*refused, 1)), "Cannot use \"*\"");
}

// What the name dialogs insert: at the start of the text, and anywhere else.
struct Offered {
    std::string_view atStart;
    std::string_view inside;
};
constexpr Offered kDiameter = {"\xD8", "\xD8"};
constexpr Offered kSquared = {"\xB2", "\xB2"};
// The blank sits on the side that faces the existing text, before or after the symbol.
constexpr Offered kCopper = {"Cu ", " Cu"};
constexpr Offered kAluminium = {"Al ", " Al"};

struct InsertCase {
    std::string_view text;
    int caret;
    Offered offered;
    std::string_view result;
    int resultCaret;
};

// Caret 0 takes the start form, even in an empty text; any other position takes the inside form.
// The new caret is the old one plus the inserted length: "AB" at 1 with " Cu" gives "A CuB" and 1
// + 3 = 4.
TEST(NameRulesInsert, PutsTheOfferedTextInAtTheCaret) {
    // Some literals are split after a hex escape, which would otherwise take in following
    // characters such as B or 1 as further digits.
    const std::vector<InsertCase> cases = {
        {"AB", 0, kCopper, "Cu AB", 3},
        {"AB", 2, kCopper, "AB Cu", 5},
        {"AB", 1, kCopper, "A CuB", 4},
        {"", 0, kAluminium, "Al ", 3},
        {"Cable", 5, kAluminium, "Cable Al", 8},
        {"Cable", 0, kAluminium, "Al Cable", 3},
        // Caret at the start of the selection "BC": the selection stays after the insertion.
        {"ABCD", 1, kDiameter,
         "A\xD8"
         "BCD",
         2},
        {"", 0, kDiameter, "\xD8", 1},
        {"12", 0, kDiameter,
         "\xD8"
         "12",
         1},
        {"mm", 0, kSquared, "\xB2mm", 1},
        {"mm", 2, kSquared, "mm\xB2", 3},
    };
    for (const InsertCase& test : cases) {
        SCOPED_TRACE(Escaped(test.text) + " caret " + std::to_string(test.caret) + " with " +
                     Escaped(test.offered.atStart));
        const Insertion insertion =
            InsertAtCaret(test.text, test.caret, test.offered.atStart, test.offered.inside);
        EXPECT_EQ(insertion.text, test.result);
        EXPECT_EQ(insertion.caret, test.resultCaret);
    }
}

}  // namespace
}  // namespace core
