// compacting-ratio --sheet: its command line, and the sheet it writes from a calculation file,
// with the desktop's hash and PDF writer stood in for.

#include "app/sheet_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/start_arguments.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::FileBytes;
using testing_support::TemporaryFolder;
using testing_support::WriteFileBytes;

// Covers --sheet in two halves: the command line turned into options, and WriteSheetFile turning
// options and tools into an output file. The SheetCommand fixture puts simple functions in place
// of the hash and the PDF writer and fixes today's date, so the "PDF" is text that a test can
// search line by line. Its tests write a calculation file, adjust options_ or tools_, call Write()
// and examine status, reason and output. Status 0 means written, 1 refused or failed, and 2 a
// wrong command line.
TEST(SheetArguments, ReadEveryOption) {
    const app::StartAction action = app::ChooseStartAction(
        {"--sheet", "a.CRC", "-o", "a.pdf", "--date", "2024-02-29", "--paper", "letter",
         "--calc-no", "C-17", "--revision", "B", "--prepared", "A. Maker", "--checked", "J. Smith"},
        "/home/u", "1.2.3");
    // get_if gives null for another kind of action, so the ASSERT must come before the pointer is
    // used.
    const auto* sheet = std::get_if<app::WriteSheet>(&action);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->options.file, "a.CRC");
    EXPECT_EQ(sheet->options.output, "a.pdf");
    EXPECT_EQ(sheet->options.date, "2024-02-29");
    EXPECT_EQ(sheet->options.paper, report::Paper::Letter);
    EXPECT_EQ(sheet->options.calcNo, "C-17");
    EXPECT_EQ(sheet->options.revision, "B");
    EXPECT_EQ(sheet->options.prepared, "A. Maker");
    EXPECT_EQ(sheet->options.checked, "J. Smith");

    // The options may come in either order. The action is kept in a variable because the reference
    // taken from it below must not outlive it.
    const app::StartAction plain =
        app::ChooseStartAction({"-o", "b.pdf", "--sheet", "b.CRC"}, "/", "1.2.3");
    ASSERT_TRUE(std::holds_alternative<app::WriteSheet>(plain));
    const app::SheetOptions& options = std::get<app::WriteSheet>(plain).options;
    EXPECT_EQ(options.file, "b.CRC");
    // What was not given stays unset instead of being filled with a default here, so that the
    // writing step can still look elsewhere, as it does for the date.
    EXPECT_FALSE(options.date);
    EXPECT_FALSE(options.paper);
    EXPECT_FALSE(options.prepared);

    // After --, "--sheet" is the name of a calculation file.
    EXPECT_TRUE(std::holds_alternative<app::RunCalculator>(
        app::ChooseStartAction({"--", "--sheet"}, "/", "1.2.3")));
}

TEST(SheetArguments, AWrongCommandLineEndsWithStatusTwoAndTheReason) {
    // 2023 is no leap year, so 29 February is refused here while the same day of 2024 passes
    // above. The other two bad dates are ten characters long like a correct one, so a check of the
    // length would not catch them.
    const struct {
        std::vector<std::string> arguments;
        const char* reason;
    } cases[] = {
        {{"--sheet", "a.CRC"}, "--sheet needs -o OUT.pdf"},
        {{"--sheet", "a.CRC", "-o"}, "-o needs a value"},
        {{"--sheet", "", "-o", "a.pdf"}, "--sheet needs a calculation file"},
        {{"--sheet", "a.CRC", "-o", "a.pdf", "--paper", "A5"},
         "--paper takes a4 or letter, not A5"},
        {{"--sheet", "a.CRC", "-o", "a.pdf", "--date", "2023-02-29"},
         "--date takes a date YYYY-MM-DD, not 2023-02-29"},
        {{"--sheet", "a.CRC", "-o", "a.pdf", "--date", "24-12-2026"},
         "--date takes a date YYYY-MM-DD, not 24-12-2026"},
        {{"--sheet", "a.CRC", "-o", "a.pdf", "--date", "2026-1-245"},
         "--date takes a date YYYY-MM-DD, not 2026-1-245"},
        {{"--sheet", "a.CRC", "-o", "a.pdf", "--colour", "red"}, "unknown option --colour"},
        {{"--sheet", "a.CRC", "-o", "a.pdf", "b.CRC"}, "unknown option b.CRC"},
        {{"--sheet", "a.CRC", "-o", "a.pdf", "-o", "b.pdf"}, "-o is given twice"},
    };
    for (const auto& test : cases) {
        const app::StartAction action = app::ChooseStartAction(test.arguments, "/", "1.2.3");
        const auto* end = std::get_if<app::EndAtOnce>(&action);
        ASSERT_NE(end, nullptr) << test.reason;
        EXPECT_EQ(end->status, 2);
        EXPECT_EQ(end->output, "");
        // Compares the first line alone, since the reason is followed by the usage text that the
        // next expectation looks for.
        EXPECT_EQ(end->errors.substr(0, end->errors.find('\n')),
                  std::string("compacting-ratio: ") + test.reason);
        EXPECT_NE(end->errors.find("--sheet FILE -o OUT.pdf"), std::string::npos);
    }
}

// The sheet's texts, one a line, as the stand-in PDF writer hands them on as the file.
std::string TextsOf(const core::drawing::Drawing& drawing) {
    std::string texts;
    for (const core::drawing::Page& page : drawing.pages) {
        for (const core::drawing::TextRun& run : page.texts) {
            // Ends each run with a line break, so that a search for a text between two breaks
            // matches a whole run and not part of a longer one.
            texts += run.text + "\n";
        }
    }
    return texts;
}

// GoogleTest builds a new fixture object for each test, so options, tools and the temporary folder
// start afresh and a test may change them freely.
class SheetCommand : public testing::Test {
  protected:
    SheetCommand() {
        tools_.hash = [](std::string_view bytes) {
            return "hash of " + std::to_string(bytes.size()) + " bytes";
        };
        // Puts title and date on the first line, ahead of the drawing's texts, because they reach
        // the writer as separate arguments.
        tools_.pdf = [](const core::drawing::Drawing& drawing, const std::string& title,
                        const std::string& date) {
            return "title " + title + " date " + date + "\n" + TextsOf(drawing);
        };
        tools_.today = "2026-12-25";
        tools_.version = "1.2.3";
        // The name holds characters outside ASCII, which must survive into the sheet's title.
        options_.file = folder_.Path() + "Ø95².CRC";
        options_.output = folder_.Path() + "sheet.pdf";
    }

    // The 95 mm² copper conductor of two dies, its result fields empty as crcalc tests make it.
    void WriteCalculation() {
        // Value-initialised, so the fields not set below are empty texts.
        testing_support::FieldTexts fields{};
        fields[core::bd1] = "7.25";
        fields[core::wd1] = "2.60";
        fields[core::n1] = "7";
        fields[core::bd2] = "11.53";
        fields[core::wd2] = "2.50";
        fields[core::n2] = "12";
        WriteFileBytes(options_.file, testing_support::CalculationFile(2, fields));
    }

    // Uses options_ and tools_ as they stand at the call, so a test can change them and write
    // again to the same output.
    app::SheetOutcome Write() { return app::WriteSheetFile(options_, tools_); }
    std::string Output() const { return FileBytes(options_.output); }

    TemporaryFolder folder_;
    app::SheetTools tools_;
    app::SheetOptions options_;
};

TEST_F(SheetCommand, WritesTheSheetWithTheWindowsResultsAndTheHashes) {
    WriteCalculation();
    const app::SheetOutcome outcome = Write();
    EXPECT_EQ(outcome.status, 0) << outcome.reason;
    const std::string sheet = Output();
    // The title is the calculation file's name without its folder and ending.
    EXPECT_EQ(sheet.substr(0, sheet.find('\n')), "title Ø95² date 2026-12-25");
    for (const char* text : {"Title: Ø95²", "Sheet 1 of 1", " 37.165", " 104.411", " 0.933",
                             "0.18305", "none", "Compacting Ratio 1.2.3"}) {
        // The line breaks on both sides demand the exact text, including the leading blank of "
        // 37.165", and keep "none" from matching inside another word.
        EXPECT_NE(sheet.find(std::string("\n") + text + "\n"), std::string::npos) << text;
    }
    EXPECT_NE(
        sheet.find("\nhash of " + std::to_string(FileBytes(options_.file).size()) + " bytes\n"),
        std::string::npos);
}

// The plant of --plant, else of COMPACTING_RATIO_PLANT, else Plant in the data folder, named
// under the checks; none with --no-plant. A row it cannot read is a warning, with its folder.
TEST_F(SheetCommand, ChecksAgainstThePlantOfTheOptionTheVariableOrTheDataFolder) {
    WriteCalculation();
    for (const char* name : {"Data/Plant", "Shared", "Own"}) {
        std::filesystem::create_directories(folder_.Path() + name);
        // Each plant bears the name of its own folder, so the name on the sheet tells which of the
        // three was read.
        WriteFileBytes(folder_.Path() + name + "/plant.json",
                       std::string("{\"format\": 1, \"name\": \"") + name + "\"}");
    }
    WriteFileBytes(folder_.Path() + "Own/dies.csv", "bore_mm,count\r\n-1,1\r\n");
    tools_.dataFolder = folder_.Path() + "Data/";
    // Writes the sheet anew and cuts the plant's name out of it. The mark "\nPlant: " is 8
    // characters long, so the name starts at + 8 and ends before the next comma; without the mark
    // the answer is "none".
    const auto plantNamed = [this]() -> std::string {
        const app::SheetOutcome outcome = Write();
        EXPECT_EQ(outcome.status, 0) << outcome.reason;
        const std::string sheet = Output();
        const std::size_t at = sheet.find("\nPlant: ");
        return at == std::string::npos ? "none"
                                       : sheet.substr(at + 8, sheet.find(',', at) - at - 8);
    };
    EXPECT_EQ(plantNamed(), "Data/Plant");
    // The sources are added from the weakest to the strongest and the earlier ones stay set, so
    // each step shows that the new one wins.
    tools_.plantVariable = folder_.Path() + "Shared";
    EXPECT_EQ(plantNamed(), "Shared");
    options_.plant = folder_.Path() + "Own";
    EXPECT_EQ(plantNamed(), "Own");
    // The header is row 1, so the bad bore is in row 2. It is a warning and no refusal:
    // plantNamed() has just seen status 0 with the same file.
    EXPECT_EQ(Write().warnings,
              std::vector<std::string>{folder_.Path() + "Own/dies.csv row 2: the bore -1 is not "
                                                        "above 0"});
    // Clears the option but leaves the variable and the data folder set, so --no-plant has to win
    // over both.
    options_.plant.reset();
    options_.noPlant = true;
    EXPECT_EQ(plantNamed(), "none");
}

TEST(SheetArguments, TakeThePlantFolderOrNone) {
    // Adds to a command line that is complete by itself, so the outcome depends on the plant
    // options alone.
    const auto options = [](std::vector<std::string> more) {
        std::vector<std::string> arguments = {"--sheet", "a.CRC", "-o", "a.pdf"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return app::ReadSheetArguments(arguments);
    };
    const auto folder = options({"--plant", "/srv/plant"});
    ASSERT_TRUE(std::holds_alternative<app::SheetOptions>(folder));
    EXPECT_EQ(std::get<app::SheetOptions>(folder).plant, "/srv/plant");
    const auto none = options({"--no-plant"});
    ASSERT_TRUE(std::holds_alternative<app::SheetOptions>(none));
    EXPECT_TRUE(std::get<app::SheetOptions>(none).noPlant);
    const auto both = options({"--no-plant", "--plant", "/srv/plant"});
    // ReadSheetArguments returns either the options or a string with the reason for refusing them.
    ASSERT_TRUE(std::holds_alternative<std::string>(both));
    EXPECT_EQ(std::get<std::string>(both), "--plant and --no-plant exclude each other");
}

TEST_F(SheetCommand, TheDateComesFromTheOptionThenTheEpochThenToday) {
    WriteCalculation();
    // 1798156799 is the last second of 2026-12-24 in UTC: 20812 days of 86400 s, less one. It must
    // give the 24th on a machine in whatever time zone, so the epoch has to be read as UTC.
    const struct {
        std::optional<std::string> option, epoch;
        const char* date;
    } cases[] = {
        {std::nullopt, std::nullopt, "2026-12-25"},
        {std::nullopt, "1798156799", "2026-12-24"},
        {"2020-01-31", "1798156799", "2020-01-31"},
    };
    for (const auto& test : cases) {
        // Both sources are set in each round, to nothing where the case has none, so that no value
        // remains from the round before.
        options_.date = test.option;
        tools_.sourceDateEpoch = test.epoch;
        ASSERT_EQ(Write().status, 0);
        EXPECT_NE(Output().find(std::string("date ") + test.date + "\n"), std::string::npos)
            << test.date;
    }
    // The last case left a date option, which would come before the epoch and hide the bad value.
    options_.date.reset();
    tools_.sourceDateEpoch = "yesterday";
    EXPECT_EQ(Write().reason, "SOURCE_DATE_EPOCH is not a number of seconds: yesterday");
}

TEST_F(SheetCommand, OptionsWinOverTheDetailsOfTheSettingsFile) {
    WriteCalculation();
    WriteFileBytes(options_.file + ".conductor",
                   R"({"format": 1, "sheet": {"calc_no": "C-1", "revision": "A",
                       "prepared": "From File", "checked": "Also From File"}})");
    // Revision and checked are given on both sides, so the option must win. The calculation number
    // and prepared are left to the file, which must still supply them.
    options_.revision = "B";
    options_.checked = "J. Smith";
    options_.paper = report::Paper::Letter;
    ASSERT_EQ(Write().status, 0);
    const std::string sheet = Output();
    for (const char* text : {"\nC-1\n", "\nB\n", "\nName: From File\n", "\nName: J. Smith\n"}) {
        EXPECT_NE(sheet.find(text), std::string::npos) << text;
    }
    // The overridden values must be gone, not printed beside the new ones.
    EXPECT_EQ(sheet.find("Also From File"), std::string::npos);
    EXPECT_EQ(sheet.find("\nA\n"), std::string::npos);
    // The settings file is named by its hash.
    const std::string settingsHash =
        "hash of " + std::to_string(FileBytes(options_.file + ".conductor").size()) + " bytes";
    EXPECT_NE(sheet.find("\nSettings file SHA-256\n" + settingsHash + "\n"), std::string::npos);
}

TEST_F(SheetCommand, RefusesWithOneLineAndLeavesNoOutput) {
    const std::string file = options_.file;
    // The empty reason of the last case leaves its wording open; the general rules in the loop
    // still apply to it. The first case arranges nothing, because the loop has already removed the
    // file.
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::string reason;
    } cases[] = {
        {"missing", [] {}, file + ": no such calculation file"},
        {"not a calculation", [&] { WriteFileBytes(file, "hello\r\n"); },
         file + ": not a calculation file"},
        {"no valid die", [&] { WriteFileBytes(file, testing_support::CalculationFile(1, {})); },
         file + ": no valid die"},
        {"damaged settings",
         [&] {
             WriteCalculation();
             WriteFileBytes(file + ".conductor", "{");
         },
         ""},
    };
    for (const auto& test : cases) {
        // Removing a file that does not exist is no error, so this clears what the last case left
        // and does no harm in the first round.
        std::filesystem::remove(file);
        std::filesystem::remove(file + ".conductor");
        test.arrange();
        const app::SheetOutcome outcome = Write();
        EXPECT_EQ(outcome.status, 1) << test.name;
        if (!test.reason.empty()) {
            EXPECT_EQ(outcome.reason, test.reason) << test.name;
        }
        EXPECT_EQ(outcome.reason.find('\n'), std::string::npos) << test.name;
        EXPECT_EQ(outcome.reason.find("defaults"), std::string::npos)
            << test.name << ": a refused sheet uses no defaults";
        EXPECT_FALSE(outcome.reason.empty()) << test.name;
        // The cases share one output path and none may create it, so a file found here comes from
        // a run that should have been refused.
        EXPECT_FALSE(std::filesystem::exists(options_.output)) << test.name;
    }
}

// The sheet never replaces the calculation it is made from, nor its settings, nor any file
// named as a calculation or settings file, whichever path or link leads to it.
TEST_F(SheetCommand, RefusesAnOutputThatIsACalculationOrSettingsFile) {
    WriteCalculation();
    const std::string file = options_.file;
    const std::string settings = file + ".conductor";
    WriteFileBytes(settings, R"({"format": 1})");
    const std::string folder = folder_.Path();
    // These three have harmless .pdf names, so the rule about endings cannot catch them. The hard
    // link is the hardest case: it is a path of its own that resolves to itself, and only the
    // identity of the file gives it away.
    std::filesystem::create_symlink(file, folder + "link.pdf");
    std::filesystem::create_hard_link(file, folder + "hard.pdf");
    std::filesystem::create_symlink(settings, folder + "settings.pdf");
    const std::string calculationBytes = FileBytes(file);
    const std::string settingsBytes = FileBytes(settings);
    const std::string named =
        ": the sheet is not written over a file ending in .CRC, .DAT or "
        ".conductor";
    // The message starts with the output just as it was given, so "./link.pdf" is not tidied up.
    // The last three names match whatever the case of their letters, and they are refused although
    // no such file exists.
    const struct {
        std::string output;
        std::string reason;  // after the output
    } cases[] = {
        {file, named},
        {settings, named},
        {folder + "./link.pdf", ": that is the calculation file itself"},
        {folder + "link.pdf", ": that is the calculation file itself"},
        {folder + "hard.pdf", ": that is the calculation file itself"},
        {folder + "settings.pdf", ": that is the calculation's settings file"},
        {folder + "Other.crc", named},
        {folder + "Current.Dat", named},
        {folder + "sheet.pdf.CONDUCTOR", named},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.output);
        options_.output = test.output;
        const app::SheetOutcome outcome = Write();
        EXPECT_EQ(outcome.status, 1);
        if (!test.reason.empty()) {
            EXPECT_EQ(outcome.reason, test.output + test.reason);
        }
        EXPECT_EQ(outcome.reason.find('\n'), std::string::npos);
        // Compared after each case, so that the trace names the output that did the damage.
        EXPECT_EQ(FileBytes(file), calculationBytes);
        EXPECT_EQ(FileBytes(settings), settingsBytes);
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "Other.crc"));
    EXPECT_FALSE(std::filesystem::exists(folder + "Current.Dat"));
    EXPECT_FALSE(std::filesystem::exists(folder + "sheet.pdf.CONDUCTOR"));
    // The counterpart to the refusals: the same calculation and folder with an ordinary name
    // succeed, so the refusals above were due to the outputs.
    options_.output = folder + "sheet.pdf";
    EXPECT_EQ(Write().status, 0) << "a sheet beside them is written";
}

TEST_F(SheetCommand, AnOutputThatCannotBeWrittenLeavesNothingBehind) {
    WriteCalculation();
    // The parent folder does not exist, and the command must report that instead of creating it.
    options_.output = folder_.Path() + "missing folder/sheet.pdf";
    const app::SheetOutcome outcome = Write();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.reason,
              "Cannot create file " + options_.output + ": the output is not writable");

    // A folder in the output's place is kept as it was.
    options_.output = folder_.Path() + "a folder";
    std::filesystem::create_directory(options_.output);
    EXPECT_EQ(Write().status, 1);
    EXPECT_TRUE(std::filesystem::is_directory(options_.output));
    // Counts the folder's entries up to the default-constructed end iterator. A temporary file
    // left by either failed attempt would make three.
    const auto entries = std::distance(std::filesystem::directory_iterator(folder_.Path()),
                                       std::filesystem::directory_iterator());
    EXPECT_EQ(entries, 2);  // the calculation and the folder
}

}  // namespace
