// Command-line errors, help and version.

#include <gtest/gtest.h>

#include "tests/cli/crcalc_test_support.h"

namespace {

using crcalc_test::Lines;
using crcalc_test::RunCrcalc;

// One wrong call. The name becomes part of the test's name, so it may hold only letters, digits
// and underscores.
struct WrongCommandLine {
    std::string name;
    std::vector<std::string> arguments;
    std::string usage;  // the start of the usage line
};

// A die is written as three parts parted by two slashes, and a chain has at most five. Without a
// known subcommand the general usage line is expected; after a known one, the line of that
// subcommand.
const std::vector<WrongCommandLine> kWrongCommandLines = {
    {"NoSubcommand", {}, "Usage: crcalc "},
    {"UnknownSubcommand", {"frobnicate"}, "Usage: crcalc "},
    {"DieWithOneSlash", {"calc", "10/2.5"}, "Usage: crcalc calc "},
    {"DieWithThreeSlashes", {"calc", "10/2.5/12/1"}, "Usage: crcalc calc "},
    {"SixDies",
     {"calc", "1/1/1", "1/1/1", "1/1/1", "1/1/1", "1/1/1", "1/1/1"},
     "Usage: crcalc calc "},
    {"NoDie", {"calc"}, "Usage: crcalc calc "},
    {"RatioNotANumber", {"design", "--cr", "abc", "?/2.5/12"}, "Usage: crcalc design "},
    {"NoRatio", {"design", "?/2.5/12"}, "Usage: crcalc design "},
    {"BadSeparator", {"csv", "--separator", "|", "a.CRC"}, "Usage: crcalc csv "},
    {"UnknownOption", {"show", "--colour", "a.CRC"}, "Usage: crcalc show "},
};

class CrcalcWrongCommandLine : public testing::TestWithParam<WrongCommandLine> {};

TEST_P(CrcalcWrongCommandLine, OneLineErrorAndUsageWithStatus2) {
    const crcalc_test::Run run = RunCrcalc(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    const std::vector<std::string> lines = Lines(run.err);
    // An ASSERT, because the checks below index both lines and must not run when one is missing.
    ASSERT_EQ(lines.size(), 2u) << run.err;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(lines[0].rfind("crcalc: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind(GetParam().usage, 0), 0u) << lines[1];
}

INSTANTIATE_TEST_SUITE_P(Cases, CrcalcWrongCommandLine, testing::ValuesIn(kWrongCommandLines),
                         [](const auto& info) { return info.param.name; });

TEST(CrcalcCommandLine, VersionIsThePackagesVersion) {
    const crcalc_test::Run run = RunCrcalc({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("crcalc ") + CR_PROJECT_VERSION + "\n");
}

TEST(CrcalcCommandLine, HelpOfEachSubcommandHasAnExample) {
    // The names are copied into std::string so that they can be joined with + below.
    for (const std::string subcommand : {"calc", "show", "csv", "check", "design"}) {
        SCOPED_TRACE(subcommand);
        const crcalc_test::Run run = RunCrcalc({subcommand, "--help"});
        EXPECT_EQ(run.status, 0);
        // The two leading blanks and the blank after the name pick out an indented example, not a
        // mention of the command within a sentence or the usage line.
        EXPECT_NE(run.out.find("  crcalc " + subcommand + " "), std::string::npos) << run.out;
    }
    const crcalc_test::Run run = RunCrcalc({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("crcalc design --cr 0.92"), std::string::npos) << run.out;
}

}  // namespace
