// The results of calc, show and csv against the texts the calculation gives the window's fields
// for the same inputs, die by die and field by field.

#include <gtest/gtest.h>

#include <sstream>

#include "cli/result_table.h"
#include "core/numbers.h"
#include "tests/cli/crcalc_test_support.h"

namespace {

using crcalc_test::Lines;
using crcalc_test::RunCrcalc;

// One chain written twice, as "bore/wire/count" arguments and as the input texts of the same dies,
// with the expected ratios beside them. All three lists go by die in the same order, and the tests
// index inputs and ratios by the position in dieArguments, so none may be shorter. Dies not named
// in inputs stay empty.
struct WorkedExample {
    std::vector<std::string> dieArguments;
    core::ChainInputs inputs;
    // The ratios of each die as a person checked them by hand: CR, then DCR ("" for none).
    std::vector<std::pair<std::string, std::string>> ratios;
};

// Shown by its die arguments, in test names and failures alike.
void PrintTo(const WorkedExample& example, std::ostream* out) {
    for (const std::string& die : example.dieArguments) {
        *out << die << ' ';
    }
}

const std::vector<WorkedExample> kWorkedExamples = {
    {{"10/2.5/12"}, {{{"10", "2.5", "12"}}}, {{"0.750", ""}}},
    {{"6.5/2.5/7", "11.5/2.5/12"},
     {{{"6.5", "2.5", "7"}, {"11.5", "2.5", "12"}}},
     {{"1.036", ""}, {"0.887", "0.833"}}},
    {{"7.3/2.5/7", "12/2.5/12"},
     {{{"7.3", "2.5", "7"}, {"12", "2.5", "12"}}},
     {{"0.821", ""}, {"0.825", "0.827"}}},
};

// The window pads some results with a leading blank, as in " 1.036". Taking it off makes them
// comparable with the words of a table row and the cells of a CSV row.
std::string Trimmed(const std::string& text) {
    return std::string(core::TrimControlAndBlank(text));
}

// Splits at any run of blanks, so column widths do not matter. An empty column leaves no word at
// all, which is how the tests below see that a die has no results.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// A ratio as the table shows it: marked by "!" from 1 on.
std::string Marked(const std::string& ratio) {
    // The empty text is tested first because std::stod throws on it. The rounded text decides, not
    // the exact ratio: "0.887" stays as it is, "1.036" becomes "1.036!", and "1.000" would be
    // marked too.
    return ratio.empty() || std::stod(ratio) < 1 ? ratio : ratio + "!";
}

// Splits at every comma and knows no quoting, so it suits rows whose cells hold no comma. Cells
// are not trimmed: padding left in the CSV would show up as a difference.
std::vector<std::string> CsvCells(const std::string& row) {
    std::vector<std::string> cells;
    std::istringstream stream(row);
    for (std::string cell; std::getline(stream, cell, ',');) {
        cells.push_back(cell);
    }
    return cells;
}

// Holds no state; it only ties the two tests below to the list of worked examples.
class CrcalcWorkedExample : public testing::TestWithParam<WorkedExample> {};

TEST_P(CrcalcWorkedExample, TableHoldsTheWindowsTextsOfEveryDie) {
    const WorkedExample& example = GetParam();
    // The arguments are built by a lambda called on the spot: the command first, then one argument
    // for each die.
    const crcalc_test::Run run = RunCrcalc([&] {
        std::vector<std::string> arguments = {"calc"};
        arguments.insert(arguments.end(), example.dieArguments.begin(), example.dieArguments.end());
        return arguments;
    }());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> window = crcalc_test::WindowFieldTexts(example.inputs);
    const std::vector<std::string> lines = Lines(run.out);
    const std::size_t dies = example.dieArguments.size();
    // A title line, a line of column headings, then one line for each die, so die rows start at
    // lines[2].
    ASSERT_EQ(lines.size(), 2 + dies) << run.out;
    EXPECT_EQ(lines[0], "calc (" + std::to_string(dies) + (dies == 1 ? " die)" : " dies)"));
    for (std::size_t die = 0; die < dies; ++die) {
        SCOPED_TRACE("die " + std::to_string(die + 1));
        const core::DieFields& fields = core::kDieFields[die];
        std::vector<std::string> expected = {
            std::to_string(die + 1),
            example.inputs[die].bore,
            example.inputs[die].wire,
            example.inputs[die].count,
            Trimmed(window[fields.wireArea]),
            Trimmed(window[fields.boreArea]),
            Marked(Trimmed(window[fields.ratio])),
        };
        // A negative index marks a die without a DCR field. Its row ends one word earlier, and the
        // window texts must not be indexed with it.
        if (fields.differential >= 0) {
            expected.push_back(Marked(Trimmed(window[fields.differential])));
        }
        EXPECT_EQ(Words(lines[2 + die]), expected);
        // Program and window texts both come from the same calculation, so they could agree on a
        // wrong number. The ratios checked by hand are what would show that.
        EXPECT_EQ(Trimmed(window[fields.ratio]), example.ratios[die].first);
        if (fields.differential >= 0) {
            EXPECT_EQ(Trimmed(window[fields.differential]), example.ratios[die].second);
        }
    }
}

// The file written here holds inputs with empty result fields, so the results in the rows can only
// come from csv calculating them.
TEST_P(CrcalcWorkedExample, CsvHoldsTheWindowsTextsOfEveryDie) {
    const WorkedExample& example = GetParam();
    const crcalc_test::TemporaryFolder folder;
    const int dies = static_cast<int>(example.dieArguments.size());
    const std::string path =
        folder.Write("Worked.CRC", crcalc_test::CalculationFileBytes(dies, example.inputs));
    const crcalc_test::Run run = RunCrcalc({"csv", path});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> window = crcalc_test::WindowFieldTexts(example.inputs);
    const std::vector<std::string> rows = Lines(run.out);
    // One heading row, then a row for each die, starting at rows[1].
    ASSERT_EQ(rows.size(), 1u + dies) << run.out;
    for (int die = 0; die < dies; ++die) {
        SCOPED_TRACE("die " + std::to_string(die + 1));
        const core::DieFields& fields = core::kDieFields[die];
        const std::string differential =
            fields.differential >= 0 ? Trimmed(window[fields.differential]) : "";
        // The path as given, the file name without its extension, the die count, the die number,
        // the three inputs and the results. Ratios carry no "!" here, unlike in the table.
        std::vector<std::string> expected = {path,
                                             "Worked",
                                             std::to_string(dies),
                                             std::to_string(die + 1),
                                             example.inputs[die].bore,
                                             example.inputs[die].wire,
                                             example.inputs[die].count,
                                             Trimmed(window[fields.wireArea]),
                                             Trimmed(window[fields.boreArea]),
                                             Trimmed(window[fields.ratio]),
                                             differential};
        // getline drops a last empty cell.
        if (differential.empty()) {
            expected.pop_back();
        }
        EXPECT_EQ(CsvCells(rows[1 + die]), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, CrcalcWorkedExample, testing::ValuesIn(kWorkedExamples),
                         [](const auto& info) {
                             // Gives "1Dies0", "2Dies1" and "2Dies2". The index is needed because
                             // two examples have two dies and test names must differ.
                             return std::to_string(info.param.dieArguments.size()) + "Dies" +
                                    std::to_string(info.index);
                         });

TEST(CrcalcTable, FirstDieOfTheWorkedExampleHasItsAreas) {
    const crcalc_test::Run run = RunCrcalc({"calc", "10/2.5/12"});
    // Compares the line as a whole, so it also holds the column widths that Words ignores. 12
    // wires of 2.5 mm have 12 * π/4 * 2.5² = 58.905 mm², the bore π/4 * 10² = 78.540 mm², and
    // their quotient is 0.750.
    EXPECT_EQ(Lines(run.out)[2], "1    10       2.5    12        58.905     78.540  0.750");
}

// "12//" is accepted as a die with a bore and neither wire nor count, so the run still succeeds.
// Die 3 has complete inputs, but the chain is broken before it, so its row shows the inputs alone.
TEST(CrcalcTable, InvalidDieLeavesItsResultsAndThoseAfterItEmpty) {
    const crcalc_test::Run run = RunCrcalc({"calc", "10/2.5/12", "12//", "14/2.5/6"});
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(Words(lines[3]), (std::vector<std::string>{"2", "12"}));
    EXPECT_EQ(Words(lines[4]), (std::vector<std::string>{"3", "14", "2.5", "6"}));
}

// Die 4 holds text but no result, so the later dies with results end at die 3.
TEST(CrcalcTable, ShowAndCsvListTheSameDiesTheDieCountsAndLaterOnesWithResults) {
    // The file says one die but holds inputs for more. Dies 1 to 3 are listed, which makes 2 + 3
    // lines in the table and 1 + 3 rows in the CSV.
    const crcalc_test::TemporaryFolder folder;
    const core::ChainInputs inputs = {
        {{"10", "2.5", "12"}, {"12", "2.5", "6"}, {"14", "2.5", "6"}, {"", "2.5", ""}}};
    const std::string path = folder.Write("One.CRC", crcalc_test::CalculationFileBytes(1, inputs));
    const crcalc_test::Run show = RunCrcalc({"show", path});
    ASSERT_EQ(show.status, 0) << show.err;
    const std::vector<std::string> table = Lines(show.out);
    ASSERT_EQ(table.size(), 5u) << show.out;
    // The title keeps the die count stored in the file, although three rows follow.
    EXPECT_EQ(table[0], "One (1 die)");
    EXPECT_EQ(Words(table[2])[0], "1");
    EXPECT_EQ(Words(table[4])[0], "3");
    const crcalc_test::Run csv = RunCrcalc({"csv", path});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(Lines(csv.out).size(), 4u) << csv.out;
}

TEST(CrcalcTable, ShowIgnoresStoredResults) {
    const crcalc_test::TemporaryFolder folder;
    // The stored ratio of die 1 (field cr1, after its three inputs) disagrees with the inputs.
    std::string bytes = "NDIES: 1\r\n10\r\n2.5\r\n12\r\n 9.999\r\n";
    // Ends each remaining field as an empty line, so that the file has its full number of fields
    // and only the ratio of die 1 is a stored result.
    for (int field = core::cr1 + 1; field < core::kCalculationFieldCount; ++field) {
        bytes += "\r\n";
    }
    const crcalc_test::Run run = RunCrcalc({"show", folder.Write("Stored.CRC", bytes)});
    ASSERT_EQ(run.status, 0) << run.err;
    // The last word of the row is the CR, since die 1 has no DCR. It must be the calculated 0.750
    // and not the stored 9.999.
    EXPECT_EQ(Words(Lines(run.out)[2]).back(), "0.750");
}

// "?" in place of a bore asks for one that gives the wanted CR, while die 1 keeps the bore it was
// given.
TEST(CrcalcTable, DesignFillsTheAskedForBores) {
    const crcalc_test::Run run = RunCrcalc({"design", "--cr", "0.92", "10/2.5/12", "?/2.5/6"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> die2 = Words(Lines(run.out)[3]);
    // Guards the index below: die number, bore, wire, count and two areas come first, so the CR is
    // word 6.
    ASSERT_GE(die2.size(), 7u) << run.out;
    EXPECT_EQ(die2[6], "0.920");
    // Puts the bore as printed back into the calculation, so the rounded text the user would copy
    // must itself still give 0.920.
    const std::vector<std::string> window =
        crcalc_test::WindowFieldTexts({{{"10", "2.5", "12"}, {die2[1], "2.5", "6"}}});
    EXPECT_EQ(Trimmed(window[core::cr2]), "0.920");
}

TEST(CrcalcTable, ImpossibleDesignFailsWithTheDesignersReason) {
    // A count of 0 lies outside 1 to 1000, so no bore can be designed. The reason goes to the
    // error stream and the output stays empty, without a half-written table.
    const crcalc_test::Run run = RunCrcalc({"design", "--cr", "0.92", "?/2.5/0"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "crcalc: die 1: the wire count \"0\" is not valid (1 to 1000)\n");
    EXPECT_TRUE(run.out.empty());
}

}  // namespace

namespace {

// Calls the table writer directly, because RunCrcalc of the test support always sets the "!" mark.
TEST(CrcalcTable, ColourMarksRatiosOfOneOrMoreInRed) {
    const cli::ChainRows rows = cli::CalculateRows({{{"6.5", "2.5", "7"}, {"11.5", "2.5", "12"}}});
    std::ostringstream out;
    cli::WriteTable(out, "Red", 2, 2, rows, cli::RatioMark::Colour);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 4u);
    // The colour codes enclose the padded text, blank included, so the column keeps its place on
    // the screen. "31" switches to red and "0" back to normal.
    EXPECT_NE(lines[2].find("\x1b[31m 1.036\x1b[0m"), std::string::npos) << lines[2];
    // Die 2 has 0.887 and 0.833, both below 1, so its line holds no colour code.
    EXPECT_EQ(lines[3].find("\x1b["), std::string::npos) << lines[3];
    EXPECT_EQ(out.str().find('!'), std::string::npos);
}

}  // namespace
