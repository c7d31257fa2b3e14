// show, csv and check on calculation files: accepted, rejected for each of the open reader's
// reasons, missing, and named with blanks and non-ASCII letters.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "cli/csv_writer.h"
#include "tests/cli/crcalc_test_support.h"

namespace {

using crcalc_test::Lines;
using crcalc_test::RunCrcalc;

// Bore, wire and count of each die, as the text a user would type.
const core::ChainInputs kTwoDies = {{{"10", "2.5", "12"}, {"12", "2.5", "6"}}};

// The file has one line more than fieldLines, since the header counts too: 8 gives nine lines, one
// short of the ten a file needs.
std::string RepeatedLines(const std::string& header, int fieldLines) {
    std::string bytes = header + "\r\n";
    for (int i = 0; i < fieldLines; ++i) {
        bytes += "1\r\n";
    }
    return bytes;
}

constexpr const char* kLongLine = "a line longer than 4096 bytes";

// The name serves both as the test's name and as the file's; the reason is the text that check
// prints after "rejected: ".
struct RejectedFile {
    std::string name, bytes, reason;
};

// The header cases have 21 lines, so they get past the check for ten lines and fail on the header
// itself. "NDIES: 1" is 8 characters, so 4089 blanks make a line of 4097, one too many.
// RepeatedLines with 33 gives 34 lines, which puts the other long line at number 35, the last one
// the readers look at.
const std::vector<RejectedFile> kRejectedFiles = {
    {"Short", RepeatedLines("NDIES: 2", 8), "fewer than 10 lines"},
    {"Empty", "", "fewer than 10 lines"},
    {"NoKeyword", RepeatedLines("NDIE: 2", 20), "no NDIES: header"},
    {"LowerKeyword", RepeatedLines("ndies: 2", 20), "no NDIES: header"},
    {"Letters", RepeatedLines("NDIES: two", 20), "die count is not a number"},
    {"NoCount", RepeatedLines("NDIES:", 20), "die count is not a number"},
    // The six removed characters are not the keyword here, so the count reads " 2".
    {"KeywordLater", RepeatedLines("x NDIES: 2", 20), "die count is not a number"},
    {"Zero", RepeatedLines("NDIES: 0", 20), "die count outside 1 to 5"},
    {"Six", RepeatedLines("NDIES: 6", 20), "die count outside 1 to 5"},
    {"Negative", RepeatedLines("NDIES: -1", 20), "die count outside 1 to 5"},
    // A line the readers look at may hold 4096 bytes; one more makes the file unreadable,
    // however it would read otherwise.
    {"LongHeader", RepeatedLines("NDIES: 1" + std::string(4089, ' '), 34), kLongLine},
    {"LongLastFieldLine", RepeatedLines("NDIES: 1", 33) + std::string(4097, '1') + "\r\n",
     kLongLine},
    {"OneLongLine", std::string(10 << 20, 'x'), kLongLine},
};

class CrcalcRejectedFile : public testing::TestWithParam<RejectedFile> {};

TEST_P(CrcalcRejectedFile, CheckGivesTheReasonAndShowTheWindowsMessage) {
    const crcalc_test::TemporaryFolder folder;
    const std::string path = folder.Write(GetParam().name + ".CRC", GetParam().bytes);

    const crcalc_test::Run check = RunCrcalc({"check", path});
    EXPECT_EQ(check.status, 1);
    // check is a report, so its verdict goes to standard output, whatever the reason.
    EXPECT_EQ(check.out, path + ": rejected: " + GetParam().reason + "\n");

    const crcalc_test::Run show = RunCrcalc({"show", path});
    EXPECT_EQ(show.status, 1);
    // show gives the same message for each of these reasons, and gives it on the error output.
    EXPECT_EQ(show.err, path + ": File does not meet required format\n");
    EXPECT_TRUE(show.out.empty());

    const crcalc_test::Run csv = RunCrcalc({"csv", path});
    EXPECT_EQ(csv.status, 1);
    // Only the heading is left; a rejected file adds no row.
    EXPECT_EQ(Lines(csv.out).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Reasons, CrcalcRejectedFile, testing::ValuesIn(kRejectedFiles),
                         [](const auto& info) { return info.param.name; });

TEST(CrcalcFiles, AcceptedFileWithBlanksAndNonAsciiInItsName) {
    const crcalc_test::TemporaryFolder folder;
    const std::string path =
        folder.Write("Cable \xC3\x98 7.CRC", crcalc_test::CalculationFileBytes(2, kTwoDies));
    const crcalc_test::Run show = RunCrcalc({"show", path});
    EXPECT_EQ(show.status, 0) << show.err;
    EXPECT_EQ(Lines(show.out)[0], "Cable \xC3\x98 7 (2 dies)");
    const crcalc_test::Run check = RunCrcalc({"check", path});
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, path + ": ok (2 dies)\n");
}

TEST(CrcalcFiles, Windows1252ContentIsWrittenAsUtf8) {
    const crcalc_test::TemporaryFolder folder;
    // The file holds single Windows-1252 bytes, which come out as UTF-8: D8 as C3 98 and B2 as C2
    // B2. The literals are split because the 2 after \xD8 would be read as a third hex digit.
    const core::ChainInputs inputs = {{{"10",
                                        "\xD8"
                                        "2.5",
                                        "12\xB2"}}};
    const std::string path = folder.Write("Odd.CRC", crcalc_test::CalculationFileBytes(1, inputs));
    const crcalc_test::Run show = RunCrcalc({"show", path});
    // Bad input in a die is no reason to reject the file: show complains about the number and
    // still prints the cells as they were entered.
    EXPECT_EQ(show.err, path + ": die 1: the wire diameter is not a number\n");
    EXPECT_EQ(Lines(show.out)[2],
              "1    10       \xC3\x98"
              "2.5   12\xC2\xB2");
    const crcalc_test::Run csv = RunCrcalc({"csv", path});
    // The four empty cells at the end are the two areas, CR and DCR, which cannot be calculated
    // for this die.
    EXPECT_EQ(Lines(csv.out)[1], path +
                                     ",Odd,1,1,10,\xC3\x98"
                                     "2.5,12\xC2\xB2,,,,");
}

TEST(CrcalcFiles, MissingFileIsReportedAndTheOthersStillShown) {
    const crcalc_test::TemporaryFolder folder;
    const std::string good =
        folder.Write("Good.CRC", crcalc_test::CalculationFileBytes(2, kTwoDies));
    const std::string missing = folder.Path("Missing.CRC");
    const crcalc_test::Run show = RunCrcalc({"show", missing, good});
    // One missing file makes the status 1 even though the other one is shown in full.
    EXPECT_EQ(show.status, 1);
    EXPECT_EQ(show.err, missing + ": not found\n");
    EXPECT_EQ(Lines(show.out)[0], "Good (2 dies)");
    const crcalc_test::Run check = RunCrcalc({"check", missing});
    EXPECT_EQ(check.status, 1);
    // check names a missing file on standard output, where show uses the error output.
    EXPECT_EQ(check.out, missing + ": not found\n");
}

TEST(CrcalcFiles, NonRegularFileCannotBeRead) {
    const crcalc_test::TemporaryFolder folder;
    const std::string fifo = folder.Path("Pipe.CRC");
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a check that
    // simply opened the file would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const crcalc_test::Run check = RunCrcalc({"check", fifo});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out, fifo + ": cannot be read\n");
}

TEST(CrcalcFiles, CheckGoesThroughTheCalculationFilesOfAFolderInOrder) {
    const crcalc_test::TemporaryFolder folder;
    const std::string bytes = crcalc_test::CalculationFileBytes(2, kTwoDies);
    // The files are written out of order and with the extension in three spellings, all of which
    // must be found. notes.txt has valid content and must still be left out, so the extension
    // decides.
    folder.Write("b.crc", bytes);
    folder.Write("a.CRC", bytes);
    // This file has a die count out of range and too few lines; the number of lines is the reason
    // given, so it is checked first.
    folder.Write("c.Crc", "NDIES: 9\r\n");
    folder.Write("notes.txt", bytes);
    const crcalc_test::Run check = RunCrcalc({"check", folder.Folder()});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out, folder.Path("a.CRC") + ": ok (2 dies)\n" + folder.Path("b.crc") +
                             ": ok (2 dies)\n" + folder.Path("c.Crc") +
                             ": rejected: fewer than 10 lines\n");
}

TEST(CrcalcFiles, CheckWithoutArgumentsLooksAtTheDataFolder) {
    const crcalc_test::TemporaryFolder folder;
    folder.Write("Cable.CRC", crcalc_test::CalculationFileBytes(2, kTwoDies));
    // The second argument is the data folder, given here with a slash at its end.
    const crcalc_test::Run check = RunCrcalc({"check"}, folder.Folder() + "/");
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, folder.Path("Cable.CRC") + ": ok (2 dies)\n");
}

// The bytes that this process has read from files so far.
std::size_t BytesReadByThisProcess() {
    // The file holds pairs such as "rchar: 1234", so the loop takes a key and then its value.
    // Reading it adds to the counter as well, which the limit in the test below allows for.
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;) {
        std::size_t value = 0;
        io >> value;
        if (key == "rchar:") {
            return value;
        }
    }
    // ADD_FAILURE and not FAIL, because FAIL returns without a value and cannot be used in a
    // function that returns one.
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

TEST(CrcalcFiles, ReadsNoMoreThanThirtyFiveLinesOf4096Bytes) {
    // What 35 lines of 4096 bytes and their CR LF take, and the one /proc read of the counter.
    constexpr std::size_t kMostRead = 35 * 4098 + 4096;
    const crcalc_test::TemporaryFolder folder;
    // The first file has no line end at all; the second has 35 short lines and then the long one.
    // Each holds over 10 MiB against a limit of 147,526 bytes, so reading on to the end of a line
    // or of the file would be noticed.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"OneLongLine.CRC", std::string(10 << 20, 'x')},
        {"LongLaterLine.CRC", RepeatedLines("NDIES: 1", 34) + std::string(10 << 20, 'x')},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const std::string path = folder.Write(name, bytes);
        // The counter covers this process only, so the limit means something only as long as
        // RunCrcalc runs crcalc inside it.
        const std::size_t before = BytesReadByThisProcess();
        RunCrcalc({"check", path});
        EXPECT_LE(BytesReadByThisProcess() - before, kMostRead);
    }
}

TEST(CrcalcFiles, LinesOf4096BytesAreReadAndALongerLineBeyondTheFieldsIsNotLookedAt) {
    const crcalc_test::TemporaryFolder folder;
    std::string bytes = "NDIES: 1" + std::string(4088, ' ') + "\r\n10\r\n2.5\r\n12\r\n";
    for (int line = 5; line < 35; ++line) {
        bytes += "\r\n";
    }
    bytes += std::string(4096, ' ') + "\r\n" + std::string(1 << 20, 'x');
    const crcalc_test::Run show = RunCrcalc({"show", folder.Write("Long.CRC", bytes)});
    EXPECT_EQ(show.status, 0) << show.err;
    // The title, the column heading and the one die.
    EXPECT_EQ(Lines(show.out).size(), 3u) << show.out;
}

// The options go between "csv" and the path, and expectedRow is all that follows the heading.
struct CsvCase {
    std::string name;
    std::vector<std::string> options;
    std::string expectedRow;
};

TEST(CrcalcCsv, QuotesCellsWithSeparatorsQuotesAndLineBreaks) {
    const crcalc_test::TemporaryFolder folder;
    // "2,5" needs quotes only when the comma parts the cells, while the quote in the count needs
    // them with either separator and is doubled.
    const core::ChainInputs inputs = {{{"10", "2,5", "1\"2"}}};
    const std::string path =
        folder.Write("A;B \"q\".CRC", crcalc_test::CalculationFileBytes(1, inputs));
    // A char first: "\"" + a string makes GCC 12 at -O3 warn falsely of an overlapping copy.
    const std::string quotedPath = '"' + folder.Folder() + "/A;B \"\"q\"\".CRC\"";
    const std::vector<CsvCase> cases = {
        {"comma", {}, quotedPath + ",\"A;B \"\"q\"\"\",1,1,10,\"2,5\",\"1\"\"2\",,,,\r\n"},
        {"semicolon",
         {"--separator", ";"},
         quotedPath + ";\"A;B \"\"q\"\"\";1;1;10;2,5;\"1\"\"2\";;;;\r\n"},
    };
    for (const CsvCase& csvCase : cases) {
        SCOPED_TRACE(csvCase.name);
        std::vector<std::string> arguments = {"csv"};
        arguments.insert(arguments.end(), csvCase.options.begin(), csvCase.options.end());
        arguments.push_back(path);
        const crcalc_test::Run run = RunCrcalc(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string heading = run.out.substr(0, run.out.find("\r\n") + 2);
        EXPECT_EQ(run.out.substr(heading.size()), csvCase.expectedRow);
    }
}

// The separator here is the comma, so "a;b" stays bare; a lone LF or a lone CR is enough to call
// for quotes.
TEST(CrcalcCsv, RowQuotesOnlyCellsThatNeedIt) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"plain", "", "2.5"}, "plain,,2.5\r\n"},
        {{"a,b"}, "\"a,b\"\r\n"},
        {{"a;b"}, "a;b\r\n"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\"\r\n"},
        {{"line\nbreak", "carriage\rreturn"}, "\"line\nbreak\",\"carriage\rreturn\"\r\n"},
    };
    for (const auto& [cells, row] : cases) {
        EXPECT_EQ(cli::CsvRow(cells, ','), row);
    }
}

TEST(CrcalcCsv, HeadingNamesEveryColumn) {
    // The heading is written even though the only file is missing, and the status still tells of
    // the failure.
    const crcalc_test::Run run = RunCrcalc({"csv", "--separator", ";", "missing.CRC"});
    EXPECT_EQ(run.out, "file;title;die count;die;bore;wire;count;wire area;bore area;CR;DCR\r\n");
    EXPECT_EQ(run.status, 1);
}

TEST(CrcalcCsv, RowsPerDieAndFileWithoutTheLeadingBlank) {
    const crcalc_test::TemporaryFolder folder;
    const std::string bytes = crcalc_test::CalculationFileBytes(2, kTwoDies);
    folder.Write("One.CRC", bytes);
    folder.Write("Two.CRC", bytes);
    const crcalc_test::Run run = RunCrcalc({"csv", folder.Folder()});
    const std::vector<std::string> rows = Lines(run.out);
    // The heading and two rows for each of the two files.
    ASSERT_EQ(rows.size(), 5u) << run.out;
    EXPECT_EQ(rows[1], folder.Path("One.CRC") + ",One,2,1,10,2.5,12,58.905,78.540,0.750,");
    // Wire areas add up along the chain: 58.905 + 29.452 = 88.357, and over the bore area 113.097
    // that is CR 0.781. DCR compares what the second die adds: 29.452 / (113.097 - 78.540) =
    // 0.852.
    EXPECT_EQ(rows[4].substr(rows[4].find(",Two,")),
              ",Two,2,2,12,2.5,6,88.357,113.097,0.781,0.852");
}

}  // namespace
