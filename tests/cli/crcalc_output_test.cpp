// What crcalc writes where: control characters made harmless on the terminal, colour only for a
// colour terminal, csv cells that no spreadsheet runs, and writes that fail.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "cli/command_line.h"
#include "cli/csv_writer.h"
#include "cli/terminal.h"
#include "tests/cli/crcalc_test_support.h"

namespace {

using crcalc_test::RunCrcalc;

TEST(CrcalcTerminalText, ControlCharactersAndMalformedBytesAreEscaped) {
    // A C1 control is shown by its code point, so the two bytes C2 9B give one \x9b, while
    // malformed input is shown byte by byte. The string with a zero byte needs its length, or it
    // would end at the zero. "\x9B" stands apart from "31m" because 3 and 1 are hex digits and
    // would join the escape.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain 2.5 mm", "plain 2.5 mm"},
        {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
        {"\x1b[2J", "\\x1b[2J"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\t\r\n\x1f\x7f", "\\x09\\x0d\\x0a\\x1f\\x7f"},
        // The C1 controls by their code point; U+00A0 after them is a character again.
        {"\xC2\x80\xC2\x9B\xC2\x9F\xC2\xA0", "\\x80\\x9b\\x9f\xC2\xA0"},
        {"\xC3\x98 \xE2\x82\xAC \xF0\x9F\x99\x82", "\xC3\x98 \xE2\x82\xAC \xF0\x9F\x99\x82"},
        // A lone C1 byte, a cut-off character, an overlong form, a surrogate, beyond U+10FFFF.
        {"\x9B"
         "31m",
         "\\x9b31m"},
        {"\xE2\x82", "\\xe2\\x82"},
        {"\xC0\x9B", "\\xc0\\x9b"},
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},
        {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(cli::TerminalText(text), shown) << text;
    }
}

TEST(CrcalcTerminalText, ColourOnlyOnAColourTerminalWithoutNoColor) {
    // A null pointer stands for a variable that is not set, which differs from an empty one.
    struct Case {
        bool terminal;
        const char* term;
        const char* noColor;
        cli::RatioMark mark;
    };
    // Colour takes a terminal, a TERM that is neither unset, empty nor "dumb", and no NO_COLOR;
    // the last line shows that even an empty NO_COLOR turns it off.
    const std::vector<Case> cases = {
        {true, "xterm-256color", nullptr, cli::RatioMark::Colour},
        {false, "xterm-256color", nullptr, cli::RatioMark::Exclamation},
        {true, "dumb", nullptr, cli::RatioMark::Exclamation},
        {true, nullptr, nullptr, cli::RatioMark::Exclamation},
        {true, "", nullptr, cli::RatioMark::Exclamation},
        {true, "xterm", "1", cli::RatioMark::Exclamation},
        {true, "xterm", "", cli::RatioMark::Exclamation},
    };
    for (const Case& colourCase : cases) {
        EXPECT_EQ(cli::ChooseRatioMark(colourCase.terminal, colourCase.term, colourCase.noColor),
                  colourCase.mark)
            << colourCase.terminal << " " << (colourCase.term ? colourCase.term : "(unset)") << " "
            << (colourCase.noColor ? colourCase.noColor : "(unset)");
    }
}

TEST(CrcalcCsvCells, FormulaStartsThatAreNoNumbersGetAQuote) {
    struct Case {
        std::string cell;
        char decimalSeparator;
        std::string written;
    };
    // A leading quote makes a spreadsheet take the cell as text. A cell that starts with + or -
    // goes without it only if the whole cell is a number: a digit before or after the decimal
    // separator, a digit in the exponent if there is one, and nothing behind. The separator
    // matters, so "-1,5" is a number with ',' but gets a quote with '.'.
    const std::vector<Case> cases = {
        {"=1+2", '.', "'=1+2"},
        {"@SUM(A1)", '.', "'@SUM(A1)"},
        {"+", '.', "'+"},
        {"-", '.', "'-"},
        {"\tx", '.', "'\tx"},
        {"\r=1", '.', "'\r=1"},
        {"-1.5", '.', "-1.5"},
        {"+2", '.', "+2"},
        {"-1e3", '.', "-1e3"},
        {"-1E-3", '.', "-1E-3"},
        {"-.5", '.', "-.5"},
        {"-5.", '.', "-5."},
        // Spreadsheets read these as formulas or text, so they are no numbers.
        {"-.", '.', "'-."},
        {"-e3", '.', "'-e3"},
        {"-1e", '.', "'-1e"},
        {"-1e+", '.', "'-1e+"},
        {"--1", '.', "'--1"},
        {"-1.5.2", '.', "'-1.5.2"},
        {"-1 ", '.', "'-1 "},
        {"-1+2", '.', "'-1+2"},
        {"-1,5", '.', "'-1,5"},
        {"-1,5", ',', "-1,5"},
        {"-1.5", ',', "'-1.5"},
        // Only the first character can start a formula.
        {"1+2", '.', "1+2"},
        {"a=b", '.', "a=b"},
        {"", '.', ""},
    };
    for (const Case& cellCase : cases) {
        EXPECT_EQ(cli::FormulaSafeCell(cellCase.cell, cellCase.decimalSeparator), cellCase.written)
            << cellCase.cell << " with " << cellCase.decimalSeparator;
    }
}

TEST(CrcalcCsvCells, ExcelGetsAByteOrderMarkAndLettersInUtf8) {
    const crcalc_test::TemporaryFolder folder;
    const std::string path =
        folder.Write("Odd.CRC", crcalc_test::CalculationFileBytes(1, {{{"10", "2.5", "12\xD8"}}}));
    const crcalc_test::Run run = RunCrcalc({"csv", "--excel", path});
    // The mark must be the very first bytes of the output. It is a literal of its own because the
    // "f" of "file" is a hex digit.
    EXPECT_EQ(run.out.rfind("\xEF\xBB\xBF"
                            "file,title,",
                            0),
              0u)
        << run.out;
    EXPECT_NE(run.out.find(",12\xC3\x98,"), std::string::npos) << run.out;
    // Without --excel the output starts with the heading itself, so other readers do not find the
    // mark in the first column name.
    EXPECT_EQ(RunCrcalc({"csv", path}).out.rfind("file,", 0), 0u);
}

TEST(CrcalcCsvCells, AFileNameThatStartsAFormulaIsQuotedAsText) {
    const crcalc_test::TemporaryFolder folder;
    folder.Write("=HYPERLINK(x).CRC", crcalc_test::CalculationFileBytes(1, {}));
    const crcalc_test::Run run = RunCrcalc({"csv", folder.Folder() + "/=HYPERLINK(x).CRC"});
    // The title comes from the file name without its extension, so it starts with "=" and gets the
    // quote; the two 1s after it are the die count and the die.
    EXPECT_NE(run.out.find(",'=HYPERLINK(x),1,1,"), std::string::npos) << run.out;
}

TEST(CrcalcWriteFailure, AFailedWriteGivesAMessageAndStatus1) {
    const crcalc_test::TemporaryFolder folder;
    const std::string path =
        folder.Write("Cable.CRC", crcalc_test::CalculationFileBytes(1, {{{"10", "2.5", "12"}}}));
    // The subcommands and the help all have to notice a failed write.
    const std::vector<std::vector<std::string>> commands = {
        {"calc", "10/2.5/12"}, {"design", "--cr", "0.92", "?/2.5/12"},
        {"show", path},        {"csv", path},
        {"check", path},       {"--help"},
    };
    for (const std::vector<std::string>& arguments : commands) {
        SCOPED_TRACE(arguments.front());
        // The pointers refer to the strings in commands, which outlive the call.
        std::vector<const char*> argv = {"crcalc"};
        for (const std::string& argument : arguments) {
            argv.push_back(argument.c_str());
        }
        // Writes to /dev/full fail with "no space left". The stream buffers its text, so a short
        // output may fail only when it is flushed; the run has to flush and check before it
        // returns its status.
        std::ofstream full("/dev/full");
        std::ostringstream err;
        const int status =
            cli::RunCrcalc(static_cast<int>(argv.size()), argv.data(),
                           {cli::RatioMark::Exclamation, [] { return "."; }}, full, err);
        EXPECT_EQ(status, 1);
        // The whole error output is compared, so a failed write gives this one line and no other
        // complaint.
        EXPECT_EQ(err.str(), "crcalc: the output could not be written\n");
    }
}

// The standard output of a shell command, read from the file it is sent to.
std::string OutputOf(const std::string& command, const std::string& file) {
    EXPECT_EQ(std::system((command + " >'" + file + "'").c_str()), 0) << command;
    std::ifstream written(file);
    return {std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
}

// The program on a real terminal, which script(1) gives it.
TEST(CrcalcColour, TheProgramColoursOnlyOnAColourTerminalWithoutNoColor) {
    const crcalc_test::TemporaryFolder folder;
    // Seven wires of 2.5 in a bore of 6.5 give 7 * 2.5^2 / 6.5^2 = 1.036, a ratio above 1, which
    // gets marked.
    const std::string calc = std::string(CR_CRCALC_PROGRAM) + " calc 6.5/2.5/7";
    // Each command sets or clears NO_COLOR and TERM itself, so the tester's own environment does
    // not matter. In script, -q leaves out its messages, -e passes on the exit status that
    // OutputOf checks, and -c names the command. The last case has no script, so output to a file
    // stays without colour even with TERM=xterm.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"env -u NO_COLOR TERM=xterm script -qec '" + calc + "' /dev/null", true},
        {"env -u NO_COLOR TERM=dumb script -qec '" + calc + "' /dev/null", false},
        {"env NO_COLOR=1 TERM=xterm script -qec '" + calc + "' /dev/null", false},
        {"env -u NO_COLOR TERM=xterm " + calc, false},
    };
    for (const auto& [command, coloured] : cases) {
        const std::string out = OutputOf(command, folder.Path("out.txt"));
        // The two checks go together: a ratio is marked either in red or by an exclamation mark,
        // and not by both.
        EXPECT_EQ(out.find("\x1b[31m 1.036\x1b[0m") != std::string::npos, coloured) << command;
        EXPECT_EQ(out.find(" 1.036!") != std::string::npos, !coloured) << command;
    }
}

// The program itself, with its standard output on the full device.
TEST(CrcalcWriteFailure, TheProgramOnDevFullFails) {
    // The test above calls cli::RunCrcalc with streams of its own; this one covers the real
    // standard output and the exit status of the program.
    const crcalc_test::TemporaryFolder folder;
    const std::string path =
        folder.Write("Cable.CRC", crcalc_test::CalculationFileBytes(1, {{{"10", "2.5", "12"}}}));
    const std::string errors = folder.Path("errors.txt");
    // The paths stand in single quotes because a shell takes these commands apart.
    const std::vector<std::string> commands = {"calc 10/2.5/12", "show '" + path + "'",
                                               "csv '" + path + "'", "check '" + path + "'"};
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        // Opening the errors file with 2> empties it, so each command's message is read on its
        // own.
        const int status = std::system(
            (std::string(CR_CRCALC_PROGRAM) + " " + command + " >/dev/full 2>'" + errors + "'")
                .c_str());
        // std::system returns a wait status, not the exit code; WEXITSTATUS has a meaning only
        // after WIFEXITED has said that the process ended normally.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        std::ifstream written(errors);
        const std::string message((std::istreambuf_iterator<char>(written)),
                                  std::istreambuf_iterator<char>());
        EXPECT_EQ(message, "crcalc: the output could not be written\n");
    }
}

}  // namespace
