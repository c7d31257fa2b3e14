/*
 * Checks the rules that link a window caption, the file name offered for it and the title taken
 * from an opened file. Saving appends a fixed extension of four characters and opening cuts four
 * characters off, so the two directions undo each other for a named calculation. A caption
 * containing the brand word counts as unnamed.
 */
#include "core/title_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {
namespace {

struct CaptionCase {
    std::string_view caption;
    bool unnamed;
    std::string_view fileName;  // of Save As under the caption
};

// The word may stand anywhere, even inside a longer one, but its case must match. Being unnamed
// does not alter the file name rule: the extension is still appended to the whole caption.
TEST(TitleRules, BrandWordInTheCaptionMarksTheUnnamedCalculation) {
    const std::vector<CaptionCase> cases = {
        {kShortCaption, true, "CR Calcs. for Quorvanta.CRC"},
        {kLongCaption, true, "Cable Compacting Ratio Calculations for Quorvanta.CRC"},
        {"Quorvanta", true, "Quorvanta.CRC"},
        {"Quorvanta copy", true, "Quorvanta copy.CRC"},
        {"Cable Quorvanta 7", true, "Cable Quorvanta 7.CRC"},
        {"xQuorvantax", true, "xQuorvantax.CRC"},
        // Case counts, and the whole word is needed.
        {"quorvanta", false, "quorvanta.CRC"},
        {"QUORVANTA", false, "QUORVANTA.CRC"},
        {"CR Calcs. for quorvanta", false, "CR Calcs. for quorvanta.CRC"},
        {"Quorvant", false, "Quorvant.CRC"},
        {"Quor vanta", false, "Quor vanta.CRC"},
        // The file name is the title with the extension added, blanks kept.
        {"Cable 7", false, "Cable 7.CRC"},
        {" Cable 7 ", false, " Cable 7 .CRC"},
        {"   ", false, "   .CRC"},
        {"", false, ".CRC"},
        {"Cable.CRC", false, "Cable.CRC.CRC"},
        {"\xD8 12 mm\xB2", false, "\xD8 12 mm\xB2.CRC"},
    };
    for (const CaptionCase& test : cases) {
        SCOPED_TRACE(std::string("caption \"") + std::string(test.caption) + "\"");
        EXPECT_EQ(IsUnnamedCalculation(test.caption), test.unnamed);
        EXPECT_EQ(FileNameForTitle(test.caption), test.fileName);
    }
}

// The cut goes by length, not by looking for a dot: "Cable7" has six characters and keeps "Ca",
// while "a.b.CRC" keeps "a.b".
TEST(TitleRules, TitleOfAnOpenedFileDropsItsLastFourCharacters) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"Cable 7.CRC", "Cable 7"},
        {"Cable 7.crc", "Cable 7"},
        {"Current.DAT", "Current"},
        {" Cable 7 .CRC", " Cable 7 "},
        {"abcde", "a"},
        // Whatever the last four characters are, they go.
        {"Cable7", "Ca"},
        {"Cable.CR", "Cabl"},
        {"a.b.CRC", "a.b"},
        // Four characters or fewer leave no title.
        {".CRC", ""},
        {"abcd", ""},
        {"abc", ""},
        {"a", ""},
        {"", ""},
    };
    for (const auto& [fileName, title] : cases) {
        EXPECT_EQ(TitleFromFileName(fileName), title) << "file name \"" << fileName << "\"";
    }
}

// "Cable.CRC" becomes "Cable.CRC.CRC" and returns as "Cable.CRC"; an extension already in the
// caption must not be merged with the added one.
TEST(TitleRules, NamedCalculationReopensUnderItsOwnTitle) {
    for (const std::string_view caption : {"Cable 7", " Cable 7 ", "a", "Cable.CRC"}) {
        EXPECT_EQ(TitleFromFileName(FileNameForTitle(caption)), caption);
    }
}

}  // namespace
}  // namespace core
