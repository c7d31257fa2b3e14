/*
 * Checks how the choice of picture viewer is read from a list of lines and written back. Reading
 * looks at the first line and tells Paint, any other line and no line at all apart; writing leaves
 * exactly one line, which must read back as the same choice.
 */
#include "core/viewer_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/core/core_test_support.h"

namespace core {
namespace {

using core::testing_support::Escaped;

using namespace std::string_view_literals;

// Results are compared by these names so that a failed check prints a word.
std::string_view NameOf(ViewerChoiceReading reading) {
    switch (reading) {
        case ViewerChoiceReading::Paint:
            return "Paint";
        case ViewerChoiceReading::Other:
            return "Other";
        case ViewerChoiceReading::NoLine:
            return "NoLine";
    }
    return "?";
}

struct ReadCase {
    // A view keeps its length, so with the sv suffix a literal can carry a zero byte; without the
    // suffix it would end there.
    std::string_view bytes;
    ViewerChoiceReading reading;
};

// The match is exact: case, surrounding blanks and extra or absent letters all lead to Other,
// while the line end may be CR LF, LF or absent.
TEST(ViewerChoice, OnlyAFirstLineOfExactlyPaintChoosesPaint) {
    const std::vector<ReadCase> cases = {
        {"", ViewerChoiceReading::NoLine},
        {"\0Paint\r\n"sv, ViewerChoiceReading::NoLine},  // the zero byte ends the text
        {"Paint\r\n", ViewerChoiceReading::Paint},
        {"Paint", ViewerChoiceReading::Paint},
        {"Paint\n", ViewerChoiceReading::Paint},
        {"Paint\r\nOther\r\nmore\r\n", ViewerChoiceReading::Paint},
        {"Other\r\n", ViewerChoiceReading::Other},
        {"paint\r\n", ViewerChoiceReading::Other},
        {"PAINT\r\n", ViewerChoiceReading::Other},
        {"Paint \r\n", ViewerChoiceReading::Other},
        {" Paint\r\n", ViewerChoiceReading::Other},
        {"Painter\r\n", ViewerChoiceReading::Other},
        {"Pain\r\n", ViewerChoiceReading::Other},
        {"\r\nPaint\r\n", ViewerChoiceReading::Other},
        // One empty line is a line, so the file is not missing its choice.
        {"\r\n", ViewerChoiceReading::Other},
    };
    for (const ReadCase& test : cases) {
        LineList lines;
        lines.SetBytes(test.bytes);
        EXPECT_EQ(NameOf(ReadViewerChoice(lines)), NameOf(test.reading)) << Escaped(test.bytes);
    }
}

TEST(ViewerChoice, WrittenAsOneLineThatReadsBackAsTheChoice) {
    const std::vector<std::pair<bool, std::string_view>> cases = {
        {true, "Paint\r\n"},
        {false, "Other\r\n"},
    };
    for (const auto& [usePaint, bytes] : cases) {
        LineList lines;
        // Two old lines are put in first to show that filling replaces the content instead of
        // adding to it.
        lines.SetBytes("left\r\nover\r\n");
        FillViewerChoice(lines, usePaint);
        EXPECT_EQ(lines.Bytes(), bytes);

        // Reading goes through the bytes and a fresh list, as it would after storing and loading.
        LineList reread;
        reread.SetBytes(lines.Bytes());
        EXPECT_EQ(NameOf(ReadViewerChoice(reread)),
                  NameOf(usePaint ? ViewerChoiceReading::Paint : ViewerChoiceReading::Other));
    }
}

}  // namespace
}  // namespace core
