// The calculation sheet as a real PDF file: compacting-ratio --sheet run as a program without a
// display, its PDF read back with poppler's tools, and the same pages on a printer.

#include "platform/qt/sheet_pdf.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPrinter>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/calculation_fields.h"
#include "report/calculation_sheet.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::FileBytes;
using testing_support::TemporaryFolder;
using testing_support::WriteFileBytes;

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// The status is -1 when the shell did not exit by itself, for example when a signal ended it.
// Standard error is in `out` only if the command redirects it there.
struct Ran {
    int status;
    std::string out;
};

// Runs the shell command and answers its exit status and standard output.
Ran Shell(const std::string& command) {
    // The deleter closes the pipe if appending to the output throws.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    // Reads to the end before closing, so that the command is not cut off while it still writes.
    // Appending by length keeps zero bytes.
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) {
        out.append(buffer.data(), read);
    }
    // release() gives the pipe up, so that the deleter does not close it a second time. pclose
    // answers a wait status, from which the macros take the exit code.
    const int status = pclose(pipe.release());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Only text ended by a newline counts as a line: "a\nb" gives just "a", and empty text gives none.
// Blank lines are kept as empty strings.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The start must move before the next search uses it. For "a\nbc\n" the pairs are 0 and 1,
    // then 2 and 4; the search from 5 finds nothing and ends the loop.
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// A calculation file as the window keeps it, of the dies given as bore, wire, count.
std::string Calculation(const std::vector<std::array<const char*, 3>>& dies) {
    // A die's place in the list picks its fields, so the list must not be longer than
    // core::kDieFields. Fields that no die sets stay as initialised here.
    testing_support::FieldTexts fields{};
    for (std::size_t die = 0; die < dies.size(); ++die) {
        fields[core::kDieFields[die].bore] = dies[die][0];
        fields[core::kDieFields[die].wire] = dies[die][1];
        fields[core::kDieFields[die].count] = dies[die][2];
    }
    // The die count is the length of the list, so a die of blank texts still counts as one.
    return testing_support::CalculationFile(static_cast<int>(dies.size()), fields);
}

const std::vector<std::array<const char*, 3>> kTwoDies = {{"7.25", "2.60", "7"},
                                                          {"11.53", "2.50", "12"}};
// The counts add up to 91 wires, which the sheet shows by layers as 1+6+12+18+24+30: the first
// die's 7 are the centre wire and its layer of 6.
const std::vector<std::array<const char*, 3>> kFiveDies = {{"4.62", "1.70", "7"},
                                                           {"7.50", "1.70", "12"},
                                                           {"10.30", "1.70", "18"},
                                                           {"13.10", "1.70", "24"},
                                                           {"15.90", "1.70", "30"}};

// Each test gets its own folder, in which the program runs and all inputs and outputs lie. The
// runtime folder is made beforehand but the home folder is not, so a test can tell whether the
// program created it.
class SheetProgram : public testing::Test {
  protected:
    SheetProgram() {
        std::filesystem::create_directory(Runtime());
        // Qt warns about a runtime folder that others may enter, and that warning would land in
        // the output the tests compare.
        std::filesystem::permissions(Runtime(), std::filesystem::perms::owner_all);
    }

    // Joins without a separator, so the folder's path has to end with one.
    std::string Path(const std::string& name) const { return folder_.Path() + name; }
    std::string Runtime() const { return Path("runtime"); }

    // The program with no display at all and a display platform named that it must not use;
    // its home and runtime folders are the test's.
    Ran Run(const std::string& arguments, const std::string& environment = "") const {
        // env takes its assignments from left to right, so `environment` can override the ones
        // before it. It and `arguments` stay unquoted to hold several words; callers quote the
        // names in them. Standard error joins the output, so an empty output means the program
        // printed nothing at all.
        return Shell("cd " + Quoted(folder_.Path()) +
                     " && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME=" +
                     Quoted(Path("home")) + " XDG_RUNTIME_DIR=" + Quoted(Runtime()) + " " +
                     environment + " " + Quoted(CR_PROGRAM) + " " + arguments + " 2>&1");
    }

    std::string Tool(const std::string& tool, const std::string& pdf) const {
        // pdftotext writes to a file unless told "-"; the others write to standard output.
        const bool text = tool.rfind("pdftotext", 0) == 0;
        // The tool stays unquoted because it may bring options, as in "pdftotext -layout".
        const Ran ran = Shell(tool + " " + Quoted(Path(pdf)) + (text ? " -" : ""));
        // EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(ran.status, 0) << tool;
        return ran.out;
    }

    // Writes the sheet of the calculation and answers what pdftotext reads in it.
    std::string Sheet(const std::string& name, const std::string& bytes,
                      const std::string& options = "") {
        // The file is written by its full path but passed by its bare name, which works because
        // Run changes to the folder first.
        WriteFileBytes(Path(name), bytes);
        const Ran ran =
            Run("--sheet " + Quoted(name) + " -o sheet.pdf --date 2026-12-24 " + options);
        EXPECT_EQ(ran.status, 0) << ran.out;
        EXPECT_EQ(ran.out, "");
        return Tool("pdftotext -layout", "sheet.pdf");
    }

    // Reads the fixed name sheet.pdf, so a run must have written that file before.
    std::string Info() const { return Tool("pdfinfo", "sheet.pdf"); }

    TemporaryFolder folder_;
};

// pdffonts prints two heading lines before the fonts, so more than two lines means at least one
// font, and the loop starts at the third.
void ExpectAllFontsEmbedded(const std::string& fonts) {
    const std::vector<std::string> lines = Lines(fonts);
    ASSERT_GT(lines.size(), 2u) << fonts;
    for (std::size_t line = 2; line < lines.size(); ++line) {
        // name, type, encoding, then "emb sub uni"; the type may have blanks in it.
        EXPECT_NE(lines[line].find(" yes "), std::string::npos) << lines[line];
        // In an Identity-H font's line the word after the encoding is the "emb" column. The blanks
        // match the column's padding in pdffonts.
        EXPECT_EQ(lines[line].find("Identity-H       no"), std::string::npos) << lines[line];
    }
}

TEST_F(SheetProgram, TwoDiesOnOnePageWithEveryNumberAndTheTitleAsTyped) {
    const std::string text = Sheet("Ø95².CRC", Calculation(kTwoDies), "--calc-no C-17");
    // The 0.933 is the second layer alone: its wires, 96.070 − 37.165 = 58.905 mm², over the ring
    // between the two bores, 104.411 − 41.282 = 63.129 mm².
    for (const char* expected : {"Title: Ø95²", "C-17",
                                 "2026-12-24",  "Sheet 1 of 1",
                                 "37.165",      "41.282",
                                 "0.900",       "96.070",
                                 "104.411",     "0.920",
                                 "0.933",       "0.18305",
                                 "0.193",       "91.118",
                                 "4.952",       "5.15",
                                 "1+6+12",      "871.1",
                                 "PASS",        "IEC 60228 Table 2",
                                 "IEC 60028",   "Compacting Ratio 2.0.0"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    // sha256sum prints the file's name after the digest; the first 64 characters are the digest.
    const std::string hash = Shell("sha256sum " + Quoted(Path("Ø95².CRC"))).out.substr(0, 64);
    EXPECT_NE(text.find(hash), std::string::npos) << hash;

    const std::string info = Info();
    EXPECT_NE(info.find("Title:           Ø95²\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         Compacting Ratio 2.0.0\n"), std::string::npos);
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos);
    EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos);
    EXPECT_NE(info.find("CreationDate:    Thu Dec 24 00:00:00 2026 UTC"), std::string::npos);
    // Searched in the raw bytes, so the metadata must stay uncompressed in the file. Part 1 with
    // conformance B is PDF/A-1b, which also requires the embedded fonts checked next.
    EXPECT_NE(FileBytes(Path("sheet.pdf")).find("pdfaid:part=\"1\" pdfaid:conformance=\"B\""),
              std::string::npos);
    ExpectAllFontsEmbedded(Tool("pdffonts", "sheet.pdf"));
}

TEST_F(SheetProgram, FiveDiesOnLetterPaper) {
    const std::string text = Sheet("Five.CRC", Calculation(kFiveDies), "--paper letter");
    const std::string info = Info();
    // PDF points are 1/72 inch: 8.5 × 72 = 612 and 11 × 72 = 792.
    EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    // Sizes are shown with three decimals whatever was typed: "15.90" becomes 15.900.
    for (const char* expected :
         {"Sheet 1 of 2", "Sheet 2 of 2", "Die 5", "bore 15.900 mm", "30 × 1.700 mm",
          "1+6+12+18+24+30", "Equations", "Signed on sheet 1"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    const std::string fonts = Tool("pdffonts", "sheet.pdf");
    ExpectAllFontsEmbedded(fonts);
    // The headings, the column heads and the verdict are set in the bold face.
    EXPECT_NE(fonts.find("LiberationSans-Bold"), std::string::npos) << fonts;
}

TEST_F(SheetProgram, AFailingDesignAndTheSettingsFileNamedByItsHash) {
    // No option names this file: the program finds it by the calculation's name with ".conductor"
    // added, so it must be there before Sheet runs.
    WriteFileBytes(Path("Small.CRC.conductor"),
                   R"({"format": 1, "nominal": "50", "sheet": {"prepared": "A. Maker"}})");
    // The first die alone has 37.165 mm² of wire against a nominal 50.
    const std::string text = Sheet("Small.CRC", Calculation({kTwoDies.front()}));
    EXPECT_NE(text.find("FAIL"), std::string::npos);
    EXPECT_NE(text.find("Name: A. Maker"), std::string::npos);
    const std::string hash =
        Shell("sha256sum " + Quoted(Path("Small.CRC.conductor"))).out.substr(0, 64);
    EXPECT_NE(text.find(hash), std::string::npos) << hash;
}

TEST_F(SheetProgram, TwoRunsGiveTheSameBytesTextAndPageImages) {
    WriteFileBytes(Path("Five.CRC"), Calculation(kFiveDies));
    for (const char* run : {"a", "b"}) {
        // No --date is given, so the day comes from SOURCE_DATE_EPOCH. The value is the last
        // second of 2026-12-24 in UTC, so a reading in a zone further east would show the 25th.
        ASSERT_EQ(
            Run("--sheet Five.CRC -o " + std::string(run) + ".pdf", "SOURCE_DATE_EPOCH=1798156799")
                .status,
            0);
        ASSERT_EQ(Shell("pdftoppm -r 60 -png " + Quoted(Path(std::string(run) + ".pdf")) + " " +
                        Quoted(Path(run)))
                      .status,
                  0);
    }
    EXPECT_EQ(FileBytes(Path("a.pdf")), FileBytes(Path("b.pdf")));
    EXPECT_EQ(Tool("pdftotext", "a.pdf"), Tool("pdftotext", "b.pdf"));
    for (const char* page : {"-1.png", "-2.png"}) {
        const std::string image = FileBytes(Path(std::string("a") + page));
        // Two empty images would compare equal, so the first must hold something.
        EXPECT_FALSE(image.empty()) << page;
        EXPECT_EQ(image, FileBytes(Path(std::string("b") + page))) << page;
    }
    EXPECT_NE(Tool("pdftotext", "a.pdf").find("2026-12-24"), std::string::npos);
}

TEST_F(SheetProgram, ThePaperIsTheLocalesUnlessTheOptionSaysOtherwise) {
    if (!std::filesystem::exists("/usr/share/i18n/locales/en_US")) {
        GTEST_SKIP() << "no locale sources (package locales) to make en_US from";
    }
    // A locale of Letter paper made for the test, so that none need be installed.
    const std::string locales = Path("locales");
    std::filesystem::create_directory(locales);
    // The slash in the output path makes localedef write to that folder instead of the system's
    // locale archive.
    ASSERT_EQ(
        Shell("localedef -i en_US -f UTF-8 " + Quoted(locales + "/en_US.UTF-8") + " 2>&1").status,
        0);
    WriteFileBytes(Path("Two.CRC"), Calculation(kTwoDies));
    // glibc keeps the list it makes of LOCPATH to the end, which the leak checker reports.
    const std::string letter =
        "LOCPATH=" + Quoted(locales) + " LC_ALL= LC_PAPER=en_US.UTF-8 ASAN_OPTIONS=detect_leaks=0";
    // LC_ALL is emptied because a value in it would override LC_PAPER.
    const struct {
        std::string environment, options, size;
    } cases[] = {
        {letter, "", "612 x 792 pts (letter)"},
        {letter, "--paper a4", "595 x 842 pts (A4)"},
        {"LC_ALL= LC_PAPER=C", "", "595 x 842 pts (A4)"},
        {"LC_ALL= LC_PAPER=C", "--paper letter", "612 x 792 pts (letter)"},
    };
    for (const auto& test : cases) {
        // Each case overwrites sheet.pdf; stopping on a failed run keeps Info from reading the
        // previous case's file.
        ASSERT_EQ(Run("--sheet Two.CRC -o sheet.pdf " + test.options, test.environment).status, 0);
        EXPECT_NE(Info().find(test.size), std::string::npos)
            << test.environment << " " << test.options;
    }
}

TEST_F(SheetProgram, TouchesNeitherTheDataFolderNorARunningCopy) {
    WriteFileBytes(Path("Two.CRC"), Calculation(kTwoDies));
    // The run must succeed first, or the untouched folders would prove nothing.
    ASSERT_EQ(Run("--sheet Two.CRC -o two.pdf").status, 0);
    EXPECT_FALSE(std::filesystem::exists(Path("home")));
    EXPECT_TRUE(std::filesystem::is_empty(Runtime()));
}

TEST_F(SheetProgram, EachBadInputEndsWithItsStatusAndOneLine) {
    WriteFileBytes(Path("Text.CRC"), "hello\r\n");
    WriteFileBytes(Path("Empty.CRC"), Calculation({{"", "", ""}}));
    WriteFileBytes(Path("Two.CRC"), Calculation(kTwoDies));
    // Status 1 is for a file that cannot be read, used or written, status 2 for a wrong command
    // line.
    const struct {
        std::string arguments;
        int status;
        std::string firstLine;
    } cases[] = {
        {"--sheet Gone.CRC -o out.pdf", 1, "compacting-ratio: Gone.CRC: no such calculation file"},
        {"--sheet Text.CRC -o out.pdf", 1, "compacting-ratio: Text.CRC: not a calculation file"},
        {"--sheet Empty.CRC -o out.pdf", 1, "compacting-ratio: Empty.CRC: no valid die"},
        {"--sheet Two.CRC -o nowhere/out.pdf", 1,
         "compacting-ratio: Cannot create file nowhere/out.pdf: the output is not writable"},
        {"--sheet Two.CRC", 2, "compacting-ratio: --sheet needs -o OUT.pdf"},
        {"--sheet Two.CRC -o out.pdf --paper a3", 2,
         "compacting-ratio: --paper takes a4 or letter, not a3"},
    };
    for (const auto& test : cases) {
        const Ran ran = Run(test.arguments);
        EXPECT_EQ(ran.status, test.status) << test.arguments;
        const std::vector<std::string> lines = Lines(ran.out);
        ASSERT_FALSE(lines.empty()) << test.arguments;
        EXPECT_EQ(lines.front(), test.firstLine) << test.arguments;
        // After a wrong command line more lines may follow the reason, so only its first line is
        // fixed.
        if (test.status == 1) {
            EXPECT_EQ(lines.size(), 1u) << ran.out;
        }
        EXPECT_FALSE(std::filesystem::exists(Path("out.pdf"))) << test.arguments;
    }
    // Without a runtime folder Qt's note about it is left out: the reason stays one line.
    const Ran unwritable = Run("--sheet Two.CRC -o nowhere/out.pdf", "XDG_RUNTIME_DIR=");
    EXPECT_EQ(unwritable.out,
              "compacting-ratio: Cannot create file nowhere/out.pdf: the output is not "
              "writable\n");
    // Nothing half-written is left beside the calculations.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order. Sorting by bytes puts the capitals before
    // "runtime".
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Empty.CRC", "Text.CRC", "Two.CRC", "runtime"}));
}

// The printer paints the same pages as the PDF file.
TEST(SheetPrinter, PrintsThePagesOfTheDrawing) {
    // QGuiApplication keeps referring to argc and argv, so they are declared before it and outlive
    // it.
    int argc = 1;
    char name[] = "sheet_pdf_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    TemporaryFolder folder;
    core::drawing::Drawing drawing;
    for (const char* text : {"first page 0.18305 Ω/km", "second page Ø²"}) {
        core::drawing::Page page{210, 297, {}, {}, {}, {}};
        page.texts.push_back({{20, 30}, text, 3.0, {}});
        page.circles.push_back({{100, 100}, 20, core::drawing::Colour{0, 0, 255}, 0.3, {}});
        drawing.pages.push_back(page);
    }
    QPrinter printer(QPrinter::HighResolution);
    // Printing to a PDF file needs no real printer and lets the same tools read the pages.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string printed = folder.Path() + "printed.pdf";
    printer.setOutputFileName(QString::fromStdString(printed));
    // The file is read while the printer still exists, so PrintDrawing must have finished painting
    // when it returns.
    qt_host::PrintDrawing(printer, drawing);
    const Ran text = Shell("pdftotext " + Quoted(printed) + " -");
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("first page 0.18305 Ω/km"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("second page Ø²"), std::string::npos) << text.out;
    const Ran info = Shell("pdfinfo " + Quoted(printed));
    EXPECT_NE(info.out.find("Pages:           2\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("(A4)"), std::string::npos) << info.out;
}

TEST(SheetHash, IsTheSha256OfTheBytes) {
    EXPECT_EQ(qt_host::Sha256Text(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // The length is given because a plain C string would end at the zero byte: 3 + 1 + 3 = 7
    // bytes. The shell's printf turns \0 into the same byte.
    EXPECT_EQ(qt_host::Sha256Text(std::string("abc\0def", 7)),
              "" + Shell("printf 'abc\\0def' | sha256sum").out.substr(0, 64));
}

}  // namespace
