/*
 * Checks how raw bytes become a list of lines and how the list turns back into bytes. SetBytes
 * takes a whole content at once, while LineListLoader receives it through Take in pieces, followed
 * by Finish; both must give the same lines. The loader cases add a number of kept lines, a summary
 * line for what follows them, and a length limit for kept lines. The remaining tests cover
 * joining, editing and the index errors.
 */
#include "core/line_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/core/core_test_support.h"

namespace core {
namespace {

using core::testing_support::Escaped;

using namespace std::string_view_literals;
using Lines = std::vector<std::string>;

// Reads the list back through Count and Get, so that a whole list can be compared and printed as a
// plain vector.
Lines LinesOf(const LineList& list) {
    Lines lines;
    for (int i = 0; i < list.Count(); ++i) {
        lines.push_back(list.Get(i));
    }
    return lines;
}

LineList ListOf(const Lines& lines) {
    LineList list;
    for (const std::string& line : lines) {
        list.Add(line);
    }
    return list;
}

struct SplitCase {
    std::string_view bytes;
    Lines lines;
};

// Each case gets a fresh list, so no result depends on the case before it. Escaped makes control
// bytes readable in a failure message.
void ExpectSplits(const std::vector<SplitCase>& cases) {
    for (const SplitCase& test : cases) {
        LineList list;
        list.SetBytes(test.bytes);
        EXPECT_EQ(LinesOf(list), test.lines) << Escaped(test.bytes);
    }
}

// Only CR directly followed by LF counts as one line end; otherwise each CR or LF ends a line by
// itself. In "a\r\r\nb" the first CR ends "a", and the CR LF after it ends an empty line.
TEST(LineListSetBytes, SplitsAtLineEnds) {
    const std::vector<SplitCase> cases = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\rb", {"a", "", "b"}},  // LF CR: two line ends
        {"a\n\rb\n\r", {"a", "", "b", ""}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
    };
    ExpectSplits(cases);
}

// A line end closes a line and does not open another, so "a\r\n" would hold one line and "\r\n"
// holds one empty line. Empty content holds no line at all.
TEST(LineListSetBytes, FirstAndLastLines) {
    const std::vector<SplitCase> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},  // a last line without a line end is still a line
        {"\r\n", {""}},
        {"\r", {""}},
        {"\n", {""}},
        {"\n\r", {"", ""}},
        {"\r\n\r\n", {"", ""}},
        {"\r\na", {"", "a"}},
    };
    ExpectSplits(cases);
}

// Text before the zero byte still counts as an unended last line, as "a" does in "a\0b". When the
// zero byte directly follows a line end, no empty line is added. The sv suffix keeps the zero
// bytes inside the literals.
TEST(LineListSetBytes, FirstZeroByteEndsTheText) {
    const std::vector<SplitCase> cases = {
        {"\0"sv, {}},           {"\0a\r\nb"sv, {}},
        {"a\0b\r\nc"sv, {"a"}}, {"a\r\n\0b\r\n"sv, {"a"}},
        {"a\r\0\nb"sv, {"a"}},  {"a\r\nb\0"sv, {"a", "b"}},
    };
    ExpectSplits(cases);
}

TEST(LineListSetBytes, KeepsEveryOtherByteUnchanged) {
    const std::vector<SplitCase> cases = {
        {" \t a b \t \r\n", {" \t a b \t "}},
        {"\xD8 12 mm\xB2\r\n\x01\x1F\x7F\xFF", {"\xD8 12 mm\xB2", "\x01\x1F\x7F\xFF"}},
        {"\xEF\xBB\xBF"
         "NDIES: 1\r\n",
         {"\xEF\xBB\xBF"
          "NDIES: 1"}},  // a byte-order mark is not skipped
    };
    ExpectSplits(cases);
}

TEST(LineListSetBytes, ZeroByteInsideLine20CutsTheFile) {
    std::string bytes;
    for (int line = 1; line <= 35; ++line) {
        bytes += "line " + std::to_string(line);
        if (line == 20) {
            bytes += '\0';
            bytes += "rest";
        }
        bytes += "\r\n";
    }
    LineList list;
    list.SetBytes(bytes);
    ASSERT_EQ(list.Count(), 20);
    EXPECT_EQ(list.Get(18), "line 19");
    EXPECT_EQ(list.Get(19), "line 20");
}

// SetBytes does not append: old lines go even when the new content is shorter or empty.
TEST(LineListSetBytes, ReplacesThePreviousLines) {
    LineList list = ListOf({"old 1", "old 2", "old 3"});
    list.SetBytes("new\r\n");
    EXPECT_EQ(LinesOf(list), Lines{"new"});
    list.SetBytes("");
    EXPECT_EQ(list.Count(), 0);
}

// Contents whose line ends, zero bytes and last lines fall on every kind of piece border.
const std::vector<std::string_view>& SplitContents() {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<std::string_view> contents = {
        "",
        "a",
        "a\r\nb\r\n",
        "a\rb\r",
        "a\n\rb\n\r",
        "a\r\r\nb",
        "\r\n\r\n",
        "\n\r",
        "a\0b\r\nc"sv,
        "a\r\0\nb"sv,
        "ab\r\ncd\r",
        "\r\nab\ncd",
        "x\r\n\r\n\r\ny\r",
        "a\r\nb\0\r\n"sv,
    };
    return contents;
}

// The content handed over as pieces, cut at the given positions.
LineList LoadedInPieces(std::string_view bytes, const std::vector<std::size_t>& cuts,
                        int keptLines) {
    LineList list;
    LineListLoader loader(list, keptLines);
    std::size_t start = 0;
    for (const std::size_t cut : cuts) {
        loader.Take(bytes.substr(start, cut - start));
        start = cut;
    }
    loader.Take(bytes.substr(start));
    loader.Finish();
    return list;
}

// Two cuts can fall between CR and LF, next to a zero byte or at the same place, so the loader has
// to carry its state from piece to piece. The 100 kept lines exceed what any of these contents
// holds, which keeps the summary line out of this test.
TEST(LineListLoader, PiecesSplitLikeTheWholeContentWhereverTheyAreCut) {
    for (const std::string_view bytes : SplitContents()) {
        LineList whole;
        whole.SetBytes(bytes);
        for (std::size_t first = 0; first <= bytes.size(); ++first) {
            for (std::size_t second = first; second <= bytes.size(); ++second) {
                EXPECT_EQ(LinesOf(LoadedInPieces(bytes, {first, second}, 100)), LinesOf(whole))
                    << Escaped(bytes) << " cut at " << first << " and " << second;
            }
        }
    }
}

struct KeptCase {
    std::string_view bytes;
    int keptLines;
    Lines lines;
};

// Beyond the kept lines one line tells whether any later line holds something.
TEST(LineListLoader, LinesBeyondTheKeptOnesBecomeOneSummaryLine) {
    const std::vector<KeptCase> cases = {
        {"a\r\nb\r\n", 2, {"a", "b"}},
        {"a\r\nb", 2, {"a", "b"}},
        {"a\r\nb\r\n\r\n", 2, {"a", "b", ""}},
        {"a\r\nb\r\n\n\r\r\n\n", 2, {"a", "b", ""}},
        {"a\r\nb\r\n\r\n\r\ncd\r\ne", 2, {"a", "b", "c"}},
        {"a\r\nb\rc", 2, {"a", "b", "c"}},
        {"a\r\nb\r\0c"sv, 2, {"a", "b"}},
        {"a\r\nb\r\n\r\n\0c"sv, 2, {"a", "b", ""}},
        {"a\r\nb", 0, {"a"}},
        {"\r\n\r\n\r\n", 1, {"", ""}},
        {"", 0, {}},
    };
    for (const KeptCase& test : cases) {
        // Cut 0 and the cut at the full size make the first or the last piece empty.
        for (std::size_t cut = 0; cut <= test.bytes.size(); ++cut) {
            EXPECT_EQ(LinesOf(LoadedInPieces(test.bytes, {cut}, test.keptLines)), test.lines)
                << Escaped(test.bytes) << " cut at " << cut;
        }
        LineList list;
        list.SetBytes(test.bytes, test.keptLines);
        EXPECT_EQ(LinesOf(list), test.lines) << Escaped(test.bytes);
    }
}

// Once the summary is known, or a zero byte has ended the text, no later piece can change the
// list, so the reading stops there.
TEST(LineListLoader, WantsNoMorePiecesOnceTheListIsComplete) {
    LineList list;
    LineListLoader loader(list, 1);
    EXPECT_TRUE(loader.Take("NDIES: 1\r\n"));
    // Empty lines beyond the kept one leave the summary undecided, since a later piece may still
    // hold a byte.
    EXPECT_TRUE(loader.Take("\r\n\n\r"));
    // The "f" settles the summary, so the rest of the piece no longer matters.
    EXPECT_FALSE(loader.Take("\r\nfield\r\n"));
    EXPECT_FALSE(loader.Take("more\r\n"));
    loader.Finish();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(LinesOf(list), (Lines{"NDIES: 1", "f"}));

    // A second loader on the same list replaces the lines of the first one.
    LineListLoader ended(list, 100);
    EXPECT_FALSE(ended.Take("a\r\nb\0c"sv));
    EXPECT_FALSE(ended.Take("d\r\n"));
    ended.Finish();
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b"}));
}

struct LongLineCase {
    const char* what;
    // An owned string, since these contents are built at run time and a view would outlive the
    // temporary.
    std::string bytes;
    int keptLines;
    Lines lines;  // none when the content holds a kept line that is too long
    bool tooLong;
};

std::string LineOf(std::size_t length) {
    return std::string(length, 'x');
}

// A kept line may hold up to kLongestLine bytes; a longer one is neither kept nor cut into a
// line, and leaves no line at all. Lines beyond the kept ones are only looked at for a byte.
TEST(LineListLoader, AKeptLineLongerThanTheLimitLeavesNoLines) {
    const std::string longest = LineOf(kLongestLine);
    const std::string tooLong = LineOf(kLongestLine + 1);
    const std::vector<LongLineCase> cases = {
        {"the longest line", longest + "\r\n", 2, {longest}, false},
        {"the longest line without its end", "a\r\n" + longest, 2, {"a", longest}, false},
        {"one byte more", tooLong + "\r\n", 2, {}, true},
        {"one byte more, unended", "a\r\n" + tooLong, 2, {}, true},
        {"after good lines", "a\r\nb\r\n" + tooLong + "\r\nc", 3, {}, true},
        {"beyond the kept lines", "a\r\n" + tooLong + "\r\n", 1, {"a", "x"}, false},
        {"after the zero byte", "a\r\n" + std::string(1, '\0') + tooLong, 2, {"a"}, false},
    };
    for (const LongLineCase& test : cases) {
        SCOPED_TRACE(test.what);
        const std::string_view bytes = test.bytes;
        // The cuts fall around the places where the limit is reached: 3 is the length of the
        // "a\r\n" that precedes some long lines, and kLongestLine + 3 is the limit counted from
        // there. 0 and 3 are spelled as std::size_t because a braced list needs one element type.
        for (const std::size_t cut :
             {std::size_t{0}, std::size_t{3}, kLongestLine, kLongestLine + 3, bytes.size()}) {
            // The old line shows that a refused content also clears what the list held before.
            LineList list = ListOf({"old"});
            LineListLoader loader(list, test.keptLines);
            // For the shorter contents a cut can lie past the end; it is then clamped, and the
            // whole content goes over in one piece.
            loader.Take(bytes.substr(0, std::min(cut, bytes.size())));
            if (cut < bytes.size()) {
                loader.Take(bytes.substr(cut));
            }
            loader.Finish();
            EXPECT_EQ(LinesOf(list), test.lines) << "cut at " << cut;
            // An empty list alone does not tell an overlong line from empty content, so the loader
            // reports it separately.
            EXPECT_EQ(loader.LineTooLong(), test.tooLong) << "cut at " << cut;
        }
        LineList whole;
        whole.SetBytes(bytes, test.keptLines);
        EXPECT_EQ(LinesOf(whole), test.lines);
    }
}

// However long the line grows, the loader asks for no piece after the one that passed the
// limit.
TEST(LineListLoader, StopsReadingALineOnceItIsTooLong) {
    LineList list;
    LineListLoader loader(list, 35);
    // 8 + 1016 bytes make a piece of 1024 without a line end, so all pieces extend the same line.
    const std::string piece = "NDIES: 1" + LineOf(1016);
    std::size_t taken = 0;
    // A piece is counted only if Take asks for more, so the refused one is left out of the total.
    // The bound of 100 MiB ends the loop should the loader never refuse.
    while (taken < 100 * 1024 * 1024 && loader.Take(piece)) {
        taken += piece.size();
    }
    loader.Finish();
    EXPECT_EQ(taken, 4 * piece.size()) << "the fifth piece passes the limit";
    // A line end after the overlong line does not start the reading again.
    EXPECT_FALSE(loader.Take("\r\n"));
    EXPECT_EQ(list.Count(), 0);
}

struct JoinCase {
    Lines lines;
    std::string_view bytes;
};

// The last line gets its CR LF too. That keeps an empty list, which gives no bytes, apart from a
// list with one empty line, which gives "\r\n".
TEST(LineListBytes, EveryLineFollowedByCrLf) {
    const std::vector<JoinCase> cases = {
        {{}, ""},
        {{""}, "\r\n"},
        {{"", ""}, "\r\n\r\n"},
        {{"a", "b"}, "a\r\nb\r\n"},
        {{" a ", "", "b"}, " a \r\n\r\nb\r\n"},
        {{"\xD8 12 mm\xB2"}, "\xD8 12 mm\xB2\r\n"},  // raw bytes, no conversion
    };
    for (const JoinCase& test : cases) {
        EXPECT_EQ(ListOf(test.lines).Bytes(), test.bytes) << Escaped(test.bytes);
    }
}

// Holds for lines without CR, LF or zero bytes, which would be split or cut on the way back. Empty
// lines at the end survive because each has its own line end.
TEST(LineListBytes, ReadsBackAsTheSameLines) {
    const std::vector<Lines> cases = {
        {},
        {""},
        {"NDIES: 2", "", " 0.750", "", ""},
        {"\xD8", "\t", "a b"},
    };
    for (const Lines& lines : cases) {
        LineList list;
        list.SetBytes(ListOf(lines).Bytes());
        EXPECT_EQ(LinesOf(list), lines);
    }
}

TEST(LineList, AddCountGetAndClear) {
    LineList list;
    EXPECT_EQ(list.Count(), 0);
    list.Add("first");
    list.Add("");
    list.Add("third");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(LinesOf(list), (Lines{"first", "", "third"}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(LineList, DeleteRemovesOneLineAndMovesTheRestUp) {
    const std::vector<std::pair<int, Lines>> cases = {
        {0, {"b", "c"}},
        {1, {"a", "c"}},
        {2, {"a", "b"}},
    };
    for (const auto& [index, remaining] : cases) {
        LineList list = ListOf({"a", "b", "c"});
        list.Delete(index);
        EXPECT_EQ(LinesOf(list), remaining) << index;
    }
}

// The message of the std::out_of_range that the action throws; empty when it throws none.
std::string OutOfRangeMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::out_of_range& error) {
        return error.what();
    }
    return {};
}

struct IndexCase {
    int lineCount;
    int index;
    std::string_view message;
};

// Valid indexes run from 0 to Count() - 1, so index 3 is the first one refused in a list of three.
// The message repeats the index as given, with its sign.
TEST(LineList, IndexOutsideTheListIsAnError) {
    const std::vector<IndexCase> cases = {
        {0, 0, "List index out of bounds (0)"},
        {3, 3, "List index out of bounds (3)"},
        {3, 4, "List index out of bounds (4)"},
        {3, -1, "List index out of bounds (-1)"},
        {3, INT_MAX, "List index out of bounds (2147483647)"},
        {3, INT_MIN, "List index out of bounds (-2147483648)"},
    };
    for (const IndexCase& test : cases) {
        // The parentheses choose the constructor that makes lineCount copies of "line".
        LineList list = ListOf(Lines(test.lineCount, "line"));
        EXPECT_EQ(OutOfRangeMessage([&] { list.Get(test.index); }), test.message);
        EXPECT_EQ(OutOfRangeMessage([&] { list.Delete(test.index); }), test.message);
        EXPECT_EQ(list.Count(), test.lineCount) << "a failed delete leaves the list alone";
    }
}

}  // namespace
}  // namespace core
