/*
 * Feeds byte strings to the three readers of a calculation file (the restore, the comparison with
 * a window and the open) and checks how each takes the same bytes; the writers are checked by the
 * bytes and lines they leave in a LineList. Small helpers turn a header and field texts into
 * bytes, load them into a fresh list for each call and reduce the outcome to one comparable value.
 * A full file is a header line followed by 34 field lines in field order, so field i stands in
 * list line i + 1. One test also compares lists loaded with a line limit against lists holding all
 * lines.
 */
#include "core/calculation_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/viewer_choice.h"
#include "tests/core/core_test_support.h"

namespace core {
namespace {

using core::testing_support::Repeated;
using core::testing_support::SampleFields;

using Texts = std::vector<std::string>;
// A reader's outcome in a form that compares and prints: the die count and the field texts.
using Content = std::pair<int, Texts>;

// The restore gives this for an empty file, for a header alone and for field lines that are all
// empty: one die and no texts at all, which is not the same as 34 empty texts.
const Content kNothingRestored = {1, {}};

// The range ends at begin plus count without a check, so count must not exceed
// kCalculationFieldCount.
Texts FirstTexts(const FieldTexts& fields, int count) {
    return Texts(fields.begin(), fields.begin() + count);
}

Texts AllTexts(const FieldTexts& fields) {
    return FirstTexts(fields, kCalculationFieldCount);
}

// The header comes without its line end. Every line gets one, the last included, so an empty text
// adds just a line end, and no texts at all leave the header line alone.
std::string FileBytes(std::string_view header, const Texts& fieldLines,
                      std::string_view lineEnd = "\r\n") {
    std::string bytes = std::string(header) + std::string(lineEnd);
    for (const std::string& line : fieldLines) {
        bytes += line + std::string(lineEnd);
    }
    return bytes;
}

LineList Loaded(std::string_view bytes) {
    LineList lines;
    lines.SetBytes(bytes);
    return lines;
}

Content Restore(std::string_view bytes) {
    LineList lines = Loaded(bytes);
    const CalculationContent content = ReadForRestore(lines);
    return {content.dieCount, content.fieldTexts};
}

bool Matches(std::string_view bytes, int dieCount, const FieldTexts& fields) {
    LineList lines = Loaded(bytes);
    return MatchesWindow(lines, dieCount, fields);
}

// No value means that the open refused the file. A file of empty field lines is not refused: it
// gives its die count and empty texts.
std::optional<Content> Open(std::string_view bytes) {
    LineList lines = Loaded(bytes);
    const std::optional<CalculationContent> content = ReadForOpen(lines);
    if (!content) {
        return std::nullopt;
    }
    return Content{content->dieCount, content->fieldTexts};
}

// Writing

TEST(CalculationFileWrite, OneDieCalculation) {
    FieldTexts fields;
    fields[bd1] = "10";
    fields[wd1] = "2.5";
    fields[n1] = "12";
    fields[cr1] = " 0.750";
    fields[wa1] = " 58.905";
    fields[ba1] = " 78.540";
    LineList lines;
    FillCalculationFile(lines, 1, fields);

    // The texts cover fields 0 to 3, twelve empty fields, wa1 and ba1 as fields 16 and 17, and
    // sixteen empty fields: 4 + 12 + 2 + 16 = 34, with the header 35 lines. In bytes that is 31 +
    // 24 + 18 + 32 = 105.
    const std::string expected = "NDIES: 1\r\n10\r\n2.5\r\n12\r\n 0.750\r\n" +
                                 Repeated("\r\n", 12) + " 58.905\r\n 78.540\r\n" +
                                 Repeated("\r\n", 16);
    EXPECT_EQ(lines.Count(), 35);
    EXPECT_EQ(lines.Bytes(), expected);
    EXPECT_EQ(lines.Bytes().size(), 105u);
}

TEST(CalculationFileWrite, HeaderCarriesTheDieCountInDecimal) {
    const std::vector<std::pair<int, std::string_view>> cases = {
        {1, "NDIES: 1"}, {2, "NDIES: 2"}, {3, "NDIES: 3"}, {4, "NDIES: 4"}, {5, "NDIES: 5"},
    };
    for (const auto& [dieCount, header] : cases) {
        LineList lines;
        FillCalculationFile(lines, dieCount, SampleFields());
        EXPECT_EQ(lines.Bytes(), FileBytes(header, AllTexts(SampleFields())));
    }
}

TEST(CalculationFileWrite, FieldTextsAreWrittenAsTheyAre) {
    FieldTexts fields;
    fields[bd1] = "  10 ";
    // The blank ends the hex escape, as it is no hex digit. The lone byte D8 is not valid UTF-8
    // and the comma is no decimal point, so a writer that converted or tidied texts would show
    // here.
    fields[wd1] = "\xD8 2,5";
    fields[DCR4_5] = "\t";
    LineList lines;
    FillCalculationFile(lines, 2, fields);
    EXPECT_EQ(lines.Get(1), "  10 ");
    EXPECT_EQ(lines.Get(2), "\xD8 2,5");
    EXPECT_EQ(lines.Get(34), "\t");
}

TEST(CalculationFileWrite, HeaderOnlyFileIsTenBytes) {
    LineList lines;
    // If the fill appended instead of replacing, the bytes would start with this line.
    lines.Add("left over");
    FillHeaderOnlyFile(lines);
    EXPECT_EQ(lines.Bytes(), "\x4E\x44\x49\x45\x53\x3A\x20\x31\x0D\x0A");
}

TEST(CalculationFileWrite, FullWriteReplacesTheList) {
    LineList lines;
    lines.Add("left over");
    FillCalculationFile(lines, 1, SampleFields());
    EXPECT_EQ(lines.Count(), 35);
    EXPECT_EQ(lines.Get(0), "NDIES: 1");
}

// The header, read by each reader with the sample fields as the 34 field lines.

struct HeaderCase {
    std::string_view header;
    // One where the restore does not accept the number. The fields can still be restored then:
    // "NDIES: 6" gives one die and all 34 texts, while the open refuses the same file.
    int restoredDieCount;
    bool restoresFields;
    std::optional<int> comparedDieCount;  // the window's die count that is equal; none: differs
    std::optional<int> openedDieCount;    // none: rejected
};

TEST(CalculationFileRead, EachReaderReadsTheHeaderByItsOwnRules) {
    const std::vector<HeaderCase> cases = {
        {"NDIES: 1", 1, true, 1, 1},
        {"NDIES: 3", 3, true, 3, 3},
        {"NDIES: 5", 5, true, 5, 5},
        {"NDIES:3", 3, true, std::nullopt, 3},  // the comparison needs the blank
        {"NDIES:  3", 3, true, 3, 3},
        {"NDIES: 3\t ", 3, true, 3, 3},
        {"NDIES: $3", 3, true, 3, 3},
        {"NDIES: 0x4", 4, true, 4, 4},
        {"NDIES: 03", 3, true, 3, 3},
        {"NDIES: 3 dies", 1, true, 3, std::nullopt},  // the comparison takes the leading digits
        {"NDIES: 0", 1, true, 0, std::nullopt},
        {"NDIES: 6", 1, true, 6, std::nullopt},
        {"NDIES: -3", 1, true, -3, std::nullopt},
        {"NDIES: x", 1, true, 0, std::nullopt},
        {"NDIES: ", 1, true, std::nullopt, std::nullopt},  // 7 characters: too short to compare
        {"NDIES:", 1, true, std::nullopt, std::nullopt},
        // Six characters are removed whatever they are: " NDIES: 3" leaves "S: 3".
        {" NDIES: 3", 1, true, 3, std::nullopt},
        {"Header NDIES: 2", 1, true, 0, std::nullopt},
        {"ndies: 3", 1, false, std::nullopt, std::nullopt},  // case counts
        {"NDIES 3", 1, false, std::nullopt, std::nullopt},
        {"", 1, false, std::nullopt, std::nullopt},
    };
    const FieldTexts fields = SampleFields();
    for (const HeaderCase& test : cases) {
        SCOPED_TRACE(std::string("header \"") + std::string(test.header) + "\"");
        const std::string bytes = FileBytes(test.header, AllTexts(fields));

        const Texts restored = test.restoresFields ? AllTexts(fields) : Texts{};
        EXPECT_EQ(Restore(bytes), Content(test.restoredDieCount, restored));

        // The range spans the counts that the comparison reads in the table, from -3 to 6. A row
        // therefore expects one match or none, since an empty optional equals no int.
        for (int windowDieCount = -3; windowDieCount <= 6; ++windowDieCount) {
            EXPECT_EQ(Matches(bytes, windowDieCount, fields),
                      test.comparedDieCount == windowDieCount)
                << "window die count " << windowDieCount;
        }

        const std::optional<Content> opened =
            test.openedDieCount ? std::optional(Content(*test.openedDieCount, AllTexts(fields)))
                                : std::nullopt;
        EXPECT_EQ(Open(bytes), opened);
    }
}

// Files of few lines

TEST(CalculationFileRead, EmptyFile) {
    EXPECT_EQ(Restore(""), kNothingRestored);
    EXPECT_FALSE(Matches("", 1, FieldTexts{}));
    EXPECT_EQ(Open(""), std::nullopt);
}

TEST(CalculationFileRead, HeaderOnlyFile) {
    LineList lines;
    FillHeaderOnlyFile(lines);
    const std::string bytes = lines.Bytes();
    EXPECT_EQ(Restore(bytes), kNothingRestored);
    EXPECT_FALSE(Matches(bytes, 1, FieldTexts{}));
    EXPECT_EQ(Open(bytes), std::nullopt);
}

TEST(CalculationFileRead, OpenNeedsTheHeaderAndNineFieldLines) {
    const FieldTexts fields = SampleFields();
    // Eight field lines make nine lines with the header, one too few. The tenth line is enough,
    // and the open then gives nine texts, not 34.
    EXPECT_EQ(Open(FileBytes("NDIES: 2", FirstTexts(fields, 8))), std::nullopt);
    EXPECT_EQ(Open(FileBytes("NDIES: 2", FirstTexts(fields, 9))),
              Content(2, FirstTexts(fields, 9)));
}

// Empty field lines

TEST(CalculationFileRead, OnlyEmptyFieldLines) {
    const std::string bytes = FileBytes("NDIES: 3", Texts(kCalculationFieldCount, ""));
    // The restore falls back to one die and leaves the fields alone, whatever the header said.
    EXPECT_EQ(Restore(bytes), kNothingRestored);
    // The comparison has no such fallback: it reads three dies from the header and finds 34 empty
    // lines equal to 34 empty fields.
    EXPECT_TRUE(Matches(bytes, 3, FieldTexts{}));
    EXPECT_FALSE(Matches(bytes, 3, SampleFields()));
    EXPECT_EQ(Open(bytes), Content(3, Texts(kCalculationFieldCount, "")));
}

TEST(CalculationFileRead, RestoreLeavesTheFieldsAloneForAnyNumberOfEmptyLines) {
    // The counts lie on both sides of the 34 fields, so neither a short file nor lines past the
    // last field change the outcome.
    for (const int emptyLines : {1, 5, 40}) {
        EXPECT_EQ(Restore(FileBytes("NDIES: 2", Texts(emptyLines, ""))), kNothingRestored)
            << emptyLines;
    }
}

TEST(CalculationFileRead, EmptyLinesAmongOthersAreFieldTexts) {
    Texts lines(kCalculationFieldCount, "");
    // One text, even in the last field, makes the restore take the five dies of the header and all
    // 34 lines, the 33 empty ones included.
    lines[DCR4_5] = " 1.020";
    const std::string bytes = FileBytes("NDIES: 5", lines);
    EXPECT_EQ(Restore(bytes), Content(5, lines));
    EXPECT_EQ(Open(bytes), Content(5, lines));
}

// Fewer or more field lines than fields

TEST(CalculationFileRead, FewerFieldLinesFillOrCompareOnlyTheFirstFields) {
    const FieldTexts fields = SampleFields();
    const std::string bytes = FileBytes("NDIES: 2", FirstTexts(fields, 20));
    EXPECT_EQ(Restore(bytes), Content(2, FirstTexts(fields, 20)));
    EXPECT_EQ(Open(bytes), Content(2, FirstTexts(fields, 20)));

    // The file has no lines for fields 20 to 33, so the window must match whatever it holds there.
    FieldTexts otherRest = fields;
    for (int i = 20; i < kCalculationFieldCount; ++i) {
        otherRest[i] = "other";
    }
    EXPECT_TRUE(Matches(bytes, 2, fields));
    EXPECT_TRUE(Matches(bytes, 2, otherRest));
}

TEST(CalculationFileRead, LinesBeyondTheLastFieldAreIgnored) {
    const FieldTexts fields = SampleFields();
    Texts lines = AllTexts(fields);
    lines.insert(lines.end(), 6, "extra");
    const std::string bytes = FileBytes("NDIES: 4", lines);
    EXPECT_EQ(Restore(bytes), Content(4, AllTexts(fields)));
    EXPECT_TRUE(Matches(bytes, 4, fields));
    EXPECT_EQ(Open(bytes), Content(4, AllTexts(fields)));
}

TEST(CalculationFileRead, ZeroByteInsideLine20CutsTheFile) {
    const FieldTexts fields = SampleFields();
    Texts lines = AllTexts(fields);
    lines[18] += std::string(1, '\0') + "cut";  // line 20 of the file
    const std::string bytes = FileBytes("NDIES: 1", lines);
    EXPECT_EQ(Restore(bytes), Content(1, FirstTexts(fields, 19)));
    EXPECT_TRUE(Matches(bytes, 1, fields));
    EXPECT_EQ(Open(bytes), Content(1, FirstTexts(fields, 19)));
}

// The comparison

TEST(CalculationFileCompare, AnyDifferentFieldDiffers) {
    const FieldTexts fields = SampleFields();
    const std::string bytes = FileBytes("NDIES: 2", AllTexts(fields));
    for (int i = 0; i < kCalculationFieldCount; ++i) {
        FieldTexts changed = fields;
        // One field at a time gets a trailing blank, so a field that the comparison skipped would
        // be reported by its name.
        changed[i] += " ";
        EXPECT_FALSE(Matches(bytes, 2, changed)) << kCalculationFieldNames[i];
    }
}

TEST(CalculationFileCompare, TextsAreComparedByteForByte) {
    const std::vector<std::pair<std::string_view, std::string_view>> differing = {
        {"Abc", "abc"}, {"10", " 10"}, {"0.750", "0,750"}, {"", " "}, {"\xD8", "\xF8"},
    };
    for (const auto& [line, window] : differing) {
        FieldTexts inFile;
        FieldTexts inWindow;
        inFile[wd3] = std::string(line);
        inWindow[wd3] = std::string(window);
        const std::string bytes = FileBytes("NDIES: 1", AllTexts(inFile));
        // The unchanged window must match first; the difference checked next can then come only
        // from wd3.
        EXPECT_TRUE(Matches(bytes, 1, inFile));
        EXPECT_FALSE(Matches(bytes, 1, inWindow)) << line;
    }
}

// Line ends

TEST(CalculationFileRead, LfOrCrLineEndsReadLikeCrLf) {
    FieldTexts fields = SampleFields();
    // The empty field puts two line ends side by side, such as "\n\n" or "\r\r". A loader that
    // merged them would move every later text up by one field.
    fields[n2] = "";
    for (const std::string_view lineEnd : {"\r\n", "\n", "\r"}) {
        const std::string bytes = FileBytes("NDIES: 3", AllTexts(fields), lineEnd);
        EXPECT_EQ(Restore(bytes), Content(3, AllTexts(fields)));
        EXPECT_TRUE(Matches(bytes, 3, fields));
        EXPECT_EQ(Open(bytes), Content(3, AllTexts(fields)));
    }
}

TEST(CalculationFileRead, LfCrLineEndsGiveAnEmptyLineAfterEveryLine) {
    const FieldTexts fields = SampleFields();
    const std::string bytes = FileBytes("NDIES: 3", AllTexts(fields), "\n\r");
    // An empty line stands before each field line, so only the first 17 texts fit the fields.
    Texts read;
    // The "\n" ends a line, and the "\r" after it ends an empty one. Each turn adds two texts, so
    // 17 turns fill the 34 fields and the last text read is fields[16].
    for (int i = 0; i < kCalculationFieldCount / 2; ++i) {
        read.push_back("");
        read.push_back(fields[i]);
    }
    EXPECT_EQ(Restore(bytes), Content(3, read));
    // The first field line is empty while bd1 of the window holds " 10 ", so the two already
    // differ there.
    EXPECT_FALSE(Matches(bytes, 3, fields));
    EXPECT_EQ(Open(bytes), Content(3, read));
}

// A list loaded as files are, keeping only the lines readers use

// What every reader makes of a list: restore, comparison with a window, open and the viewer
// choice.
struct Outcomes {
    Content restored;
    bool matchesWindow;
    std::optional<Content> opened;
    ViewerChoiceReading viewerChoice;
    bool operator==(const Outcomes&) const = default;
};

Outcomes OutcomesOf(const LineList& loaded, int dieCount, const FieldTexts& fields) {
    // Each of these readers works on its own copy, so nothing it does to the list can reach the
    // next reader.
    LineList restored = loaded, compared = loaded, opened = loaded;
    const CalculationContent restoredContent = ReadForRestore(restored);
    const std::optional<CalculationContent> openedContent = ReadForOpen(opened);
    return {
        {restoredContent.dieCount, restoredContent.fieldTexts},
        MatchesWindow(compared, dieCount, fields),
        openedContent ? std::optional<Content>({openedContent->dieCount, openedContent->fieldTexts})
                      : std::nullopt,
        ReadViewerChoice(loaded),
    };
}

struct LoadCase {
    const char* name;
    std::string bytes;
};

// Takes the lines by value, so the caller's list stays as it is. It never shortens them and fills
// a gap with empty lines: 34 lines with index 60 become 61, with 34 to 59 empty. Behind a header,
// index i is line i + 2 of the file.
Texts WithLineAt(Texts lines, std::size_t index, const std::string& line) {
    lines.resize(std::max(lines.size(), index + 1));
    lines[index] = line;
    return lines;
}

TEST(CalculationFileRead, EveryReaderReadsTheLoadedLinesLikeAllLines) {
    const Texts emptyFields(kCalculationFieldCount, "");
    const Texts sample = AllTexts(SampleFields());
    // Many rows put something after 34 empty field lines, because the restore treats a file of
    // only empty field lines specially. A text far down could then matter to a full list but be
    // lost to a shortened one. The zero byte row gives its length of 2, without which the string
    // would end at that byte.
    const std::vector<LoadCase> cases = {
        {"empty", ""},
        {"header only", "NDIES: 3\r\n"},
        {"Paint", "Paint\r\n"},
        {"nine lines", FileBytes("NDIES: 2", FirstTexts(SampleFields(), 8))},
        {"ten lines", FileBytes("NDIES: 2", FirstTexts(SampleFields(), 9))},
        {"full", FileBytes("NDIES: 4", sample)},
        {"full and more", FileBytes("NDIES: 4", WithLineAt(sample, 60, "x"))},
        {"empty fields", FileBytes("NDIES: 3", emptyFields)},
        {"empty fields, one empty line more", FileBytes("NDIES: 3", Texts(35, ""))},
        {"empty fields, many empty lines more", FileBytes("NDIES: 3", Texts(500, ""))},
        {"empty fields, text in line 36", FileBytes("NDIES: 3", WithLineAt(emptyFields, 34, "x"))},
        {"empty fields, text in line 500",
         FileBytes("NDIES: 3", WithLineAt(emptyFields, 498, "x"))},
        {"empty fields, text after a zero byte",
         FileBytes("NDIES: 3", WithLineAt(emptyFields, 60, std::string("\0x", 2)))},
        {"LF CR line ends", FileBytes("NDIES: 2", sample, "\n\r")},
        {"last line without its end", FileBytes("NDIES: 5", emptyFields) + "x"},
    };
    for (const LoadCase& test : cases) {
        LineList all, loaded;
        all.SetBytes(test.bytes);
        loaded.SetBytes(test.bytes, kLinesReadersUse);
        // These counts and windows let the comparison succeed in some rows: "full" matches four
        // dies with the sample fields, "empty fields" three dies with an empty window. If it
        // failed in every row, equal outcomes would say little about it.
        for (const int dieCount : {2, 3, 4}) {
            for (const FieldTexts& fields : {FieldTexts{}, SampleFields()}) {
                EXPECT_EQ(OutcomesOf(loaded, dieCount, fields), OutcomesOf(all, dieCount, fields))
                    << test.name << ", " << dieCount << " dies";
            }
        }
    }
}

// Round trip

TEST(CalculationFileRoundTrip, EveryReaderReadsBackWhatWasWritten) {
    FieldTexts typed;
    // Outer blanks and a byte outside ASCII must come back unchanged, as no reader may trim or
    // convert a text.
    typed[bd1] = "10";
    typed[wd1] = " 2.5 ";
    typed[n1] = "\xD8";
    const std::vector<std::pair<int, FieldTexts>> cases = {
        {1, SampleFields()},
        {3, SampleFields()},
        {5, SampleFields()},
        {2, typed},
    };
    for (const auto& [dieCount, fields] : cases) {
        LineList lines;
        FillCalculationFile(lines, dieCount, fields);
        const std::string bytes = lines.Bytes();
        EXPECT_EQ(Restore(bytes), Content(dieCount, AllTexts(fields)));
        EXPECT_TRUE(Matches(bytes, dieCount, fields));
        // With the same field texts, only the die count from the header can make this differ.
        EXPECT_FALSE(Matches(bytes, dieCount + 1, fields));
        EXPECT_EQ(Open(bytes), Content(dieCount, AllTexts(fields)));
    }
}

}  // namespace
}  // namespace core
