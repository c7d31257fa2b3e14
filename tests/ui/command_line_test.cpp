// The desktop program's arguments: how they are read, and the calculation file that one of
// them names, opened after the start as the Open command opens the file its dialog chose, or
// handed over by a later start.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/start_arguments.h"
#include "core/calculation_fields.h"
#include "tests/ui/program_fixture.h"
#include "ui/calculator/outside_openings.h"

namespace {

using testing_support::FileBytes;
using testing_support::WriteFileBytes;
namespace fs = std::filesystem;

using Texts = std::vector<std::string>;

constexpr int kFields = core::kCalculationFieldCount;
// The calculation window's width at normal size for one to five dies.
constexpr int kWidths[] = {250, 450, 650, 850, 1023};
// The panel places itself 100 ms after the start and applies the die count 250 ms later.
constexpr int kFirstPanelTick = 350;

// --- reading the arguments

struct ArgumentCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string currentFolder;
    std::optional<std::string> file;  // the file to open, when the program runs
    // -1 marks a case in which the calculator runs; the others expect 0 for help and version and 2
    // for arguments that are refused.
    int status;                       // when it ends at once
    // Both are compared only when the program ends at once. An empty errorLine means that nothing
    // at all is written to standard error; otherwise the usage text is expected after it.
    std::string output, errorLine;    // the first line on standard error, when there is one
    bool showChecks = false;          // the conductor checks window too, when it runs
};

void PrintTo(const ArgumentCase& c, std::ostream* out) {
    *out << c.name;
}

// Takes the usage text from the code under test, so the cases below check where it is printed and
// StartArgumentsHelp checks its wording. std::get throws if --help did not end the program.
std::string Usage() {
    return std::get<app::EndAtOnce>(app::ChooseStartAction({"--help"}, "/", "1.2.3")).output;
}

class StartArguments : public testing::TestWithParam<ArgumentCase> {};

// The action is a variant. When it holds RunCalculator, the file and the window flag are compared
// and the test returns early; otherwise it must hold EndAtOnce, whose status and two outputs are
// compared in full.
TEST_P(StartArguments, DecideWhetherTheCalculatorRunsAndWhatItPrints) {
    const ArgumentCase& c = GetParam();
    const app::StartAction action = app::ChooseStartAction(c.arguments, c.currentFolder, "1.2.3");
    if (const auto* run = std::get_if<app::RunCalculator>(&action)) {
        EXPECT_EQ(c.status, -1) << "the calculator runs";
        EXPECT_EQ(run->file, c.file);
        EXPECT_EQ(run->showChecks, c.showChecks);
        return;
    }
    const auto& end = std::get<app::EndAtOnce>(action);
    EXPECT_EQ(end.status, c.status);
    EXPECT_EQ(end.output, c.output);
    // The error line gets its line feed here and the usage text follows, so a refusal's whole
    // standard error is compared and not just its first line.
    EXPECT_EQ(end.errors, c.errorLine.empty() ? "" : c.errorLine + "\n" + Usage());
}

const std::string kHelp = Usage();

// Relative names are joined to currentFolder with a single slash, also when the folder is the
// root: "Cable7.CRC" in "/" gives "/Cable7.CRC". Names are bytes, so \xFF, which is not UTF-8,
// must come through unaltered. The first "--" ends the options; a second one counts as a file,
// which makes "--", "--", "a.CRC" two files and status 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartArguments,
    testing::Values(
        ArgumentCase{"None", {}, "/home/u", std::nullopt, -1, "", ""},
        ArgumentCase{
            "AbsoluteFile", {"/data/Cable7.CRC"}, "/home/u", "/data/Cable7.CRC", -1, "", ""},
        ArgumentCase{"RelativeFile",
                     {"calcs/Cable7.CRC"},
                     "/home/u",
                     "/home/u/calcs/Cable7.CRC",
                     -1,
                     "",
                     ""},
        ArgumentCase{"RelativeFileInTheRoot", {"Cable7.CRC"}, "/", "/Cable7.CRC", -1, "", ""},
        ArgumentCase{"NameKeepsItsBytes",
                     {"/data/Kabel\xC3\xA9 \xCE\xA9.CRC"},
                     "/",
                     "/data/Kabel\xC3\xA9 \xCE\xA9.CRC",
                     -1,
                     "",
                     ""},
        ArgumentCase{"NameThatIsNotUtf8KeepsItsBytes",
                     {"k\xFF.CRC"},
                     "/home/\xCE\xA9",
                     "/home/\xCE\xA9/k\xFF.CRC",
                     -1,
                     "",
                     ""},
        ArgumentCase{"Help", {"--help"}, "/", std::nullopt, 0, kHelp, ""},
        ArgumentCase{"HelpAfterAFile", {"Cable7.CRC", "--help"}, "/", std::nullopt, 0, kHelp, ""},
        ArgumentCase{"ShortHelp", {"-h"}, "/", std::nullopt, 0, kHelp, ""},
        ArgumentCase{"EndOfOptionsAlone", {"--"}, "/home/u", std::nullopt, -1, "", ""},
        ArgumentCase{
            "DashFileAfterEndOfOptions", {"--", "-x.CRC"}, "/home/u", "/home/u/-x.CRC", -1, "", ""},
        ArgumentCase{"OptionNamesAfterEndOfOptionsAreFiles",
                     {"--", "--help"},
                     "/home/u",
                     "/home/u/--help",
                     -1,
                     "",
                     ""},
        ArgumentCase{
            "FileBeforeEndOfOptions", {"a.CRC", "--"}, "/home/u", "/home/u/a.CRC", -1, "", ""},
        ArgumentCase{"SecondEndOfOptionsIsAFile",
                     {"--", "--", "a.CRC"},
                     "/",
                     std::nullopt,
                     2,
                     "",
                     "compacting-ratio: only one calculation file can be opened"},
        ArgumentCase{
            "Version", {"--version"}, "/", std::nullopt, 0, "compacting-ratio 1.2.3\n", ""},
        ArgumentCase{"UnknownOption",
                     {"--verbose"},
                     "/",
                     std::nullopt,
                     2,
                     "",
                     "compacting-ratio: unknown option --verbose"},
        ArgumentCase{
            "SingleDash", {"-"}, "/", std::nullopt, 2, "", "compacting-ratio: unknown option -"},
        ArgumentCase{"TwoFiles",
                     {"a.CRC", "b.CRC"},
                     "/",
                     std::nullopt,
                     2,
                     "",
                     "compacting-ratio: only one calculation file can be opened"},
        ArgumentCase{
            "EmptyName", {""}, "/", std::nullopt, 2, "", "compacting-ratio: an empty file name"},
        ArgumentCase{"Checks", {"--checks"}, "/", std::nullopt, -1, "", "", true},
        ArgumentCase{"ChecksAfterAFile", {"a.CRC", "--checks"}, "/", "/a.CRC", -1, "", "", true},
        ArgumentCase{
            "ChecksAfterEndOfOptionsIsAFile", {"--", "--checks"}, "/", "/--checks", -1, "", ""}),
    [](const testing::TestParamInfo<ArgumentCase>& info) { return info.param.name; });

// Position 0 is demanded for the usage line, so nothing may be printed before it; the options need
// only appear somewhere in the text.
TEST(StartArgumentsHelp, NamesTheFileArgumentAndEveryOption) {
    EXPECT_EQ(kHelp.rfind("Usage: compacting-ratio [--checks] [--] [FILE]\n", 0), 0u) << kHelp;
    EXPECT_NE(kHelp.find("--checks shows the conductor checks window"), std::string::npos);
    EXPECT_NE(kHelp.find("-h | --help | --version"), std::string::npos) << kHelp;
}

// --- opening the file after the start

// Every line followed by CR LF: the header, then the 34 field texts.
std::string CalculationFile(int dieCount, const Texts& fields) {
    std::string bytes = "NDIES: " + std::to_string(dieCount) + "\r\n";
    for (const std::string& text : fields) {
        bytes += text + "\r\n";
    }
    return bytes;
}

// Texts that tell the fields apart: prefix + "1", prefix + "2", ...
Texts Numbered(const std::string& prefix) {
    Texts texts;
    // Counts from 1, so the text at index 0 ends in 1: Numbered("w") gives w1 to w34.
    for (int i = 1; i <= kFields; ++i) {
        texts.push_back(prefix + std::to_string(i));
    }
    return texts;
}

// The program with its working file restored from two dies of "w" texts, started with the
// file argument that the test names.
class FileArgumentTest : public testing_support::UnstartedProgramTest {
  protected:
    // Writes the working file before any program exists, so that the one made by StartWith finds
    // it. Its 2 dies and "w" texts differ from the "f" files of 3 dies, which shows at once whose
    // content is on the screen.
    void SetUp() override {
        fs::create_directories(DataFolder());
        WriteFileBytes(Current(), CalculationFile(2, Numbered("w")));
    }
    // The order matters: the openings are built on the program's context, and the file is named
    // before Run so that it is waiting when the start completes. Without a file the openings still
    // exist, ready for HandOver.
    void StartWith(const std::optional<std::string>& file) {
        program = std::make_unique<app::Program>(host, system, DataFolder());
        openings = std::make_unique<ui::OutsideOpenings>(program->Context());
        if (file) {
            openings->OpenAtStart(*file);
        }
        program->Run();
    }
    std::string Current() const { return DataFolder() + "Current.DAT"; }
    // A file outside the data folder, as named on disk.
    std::string Elsewhere(const std::string& name) {
        fs::create_directories(folder.Path() + "elsewhere");
        return folder.Path() + "elsewhere/" + name;
    }

    // Reads the fields in the order in which CalculationFields lists them, the same order the file
    // has, so the result can be compared with Numbered() or put back into CalculationFile().
    Texts Fields() {
        Texts texts;
        for (const toolkit::Edit* field : Compact1().CalculationFields()) {
            texts.push_back(field->Text());
        }
        return texts;
    }
    // The die count that the panel shows: its radio button and the window's width.
    int DieCountShown() {
        // The radio button and the width must agree: button 3 counts only with a width of 650. The
        // result is 0 when they do not, as in a state where just one of them has been changed, and
        // no test expects 0.
        ui::TAdjForm& panel = AdjForm();
        const toolkit::RadioButton* radios[] = {panel.RadioButton1, panel.RadioButton2,
                                                panel.RadioButton3, panel.RadioButton4,
                                                panel.RadioButton5};
        for (int count = 1; count <= 5; ++count) {
            if (radios[count - 1]->Checked() && Compact1().Width() == kWidths[count - 1]) {
                return count;
            }
        }
        return 0;
    }
    // The next error dialog is checked for its heading and message and answered with OK;
    // whileOpen runs before the answer.
    void AnswerErrorDialog(const std::string& heading, const std::string& message,
                           std::function<void()> whileOpen) {
        // Heading, message and callback are captured by value, because the handler runs only when
        // the dialog opens, after this function has returned. What whileOpen itself refers to must
        // live until then.
        host.WhenModal("ErrorDialog", [=, this](toolkit::Form& form) {
            EXPECT_EQ(form.Caption(), heading);
            EXPECT_EQ(ErrorDialog().Label1->Caption(), message);
            whileOpen();
            host.Click(*ErrorDialog().OKButton);
        });
    }

    // Goes before the program.
    std::unique_ptr<ui::OutsideOpenings> openings;
};

struct AcceptedCase {
    const char* name;
    std::string nameOnDisk;
    // In Windows-1252, as the window's caption holds it, while nameOnDisk holds the raw bytes of
    // the file name.
    std::string title;
};

void PrintTo(const AcceptedCase& c, std::ostream* out) {
    *out << c.name;
}

class AcceptedFileArgumentTest : public FileArgumentTest,
                                 public testing::WithParamInterface<AcceptedCase> {};

// Follows the start on the clock: up to 349 ms the working calculation stands, at 350 ms the
// file's fields and title replace it, and at 600 ms the panel shows its 3 dies. The stored
// DieCount is 3 at once; the radio button and width lag by the timer's 250 ms.
TEST_P(AcceptedFileArgumentTest, ReplacesTheRestoredCalculationAfterThePanelsFirstTick) {
    const std::string file = Elsewhere(GetParam().nameOnDisk);
    WriteFileBytes(file, CalculationFile(3, Numbered("f")));
    StartWith(file);
    EXPECT_EQ(Fields(), Numbered("w")) << "the working calculation is restored first";
    host.Advance(kFirstPanelTick - 1);
    EXPECT_EQ(Fields(), Numbered("w"));
    host.Advance(1);
    EXPECT_EQ(Fields(), Numbered("f"));
    EXPECT_EQ(Compact1().Caption(), GetParam().title);
    EXPECT_TRUE(Values().KeepTitle);
    EXPECT_EQ(Values().DieCount, 3);
    EXPECT_EQ(DieCountShown(), 2) << "the restored count, until the panel's timer";
    host.Advance(249);
    EXPECT_EQ(DieCountShown(), 2);
    host.Advance(1);
    EXPECT_EQ(DieCountShown(), 3);
    EXPECT_EQ(Compact1().Caption(), GetParam().title) << "kept through the die count";
    // Opening the file must not write to the working file, which still has its 2 dies and "w"
    // texts.
    EXPECT_EQ(FileBytes(Current()), CalculationFile(2, Numbered("w")));
    EXPECT_EQ(LogForm().LogMemo->Lines(), Texts{}) << "nothing is compared or asked";
}

// The two bytes C3 A9 are é in UTF-8 and become the single byte E9 in the title. Ω has no
// Windows-1252 code, and FF is not valid UTF-8, so each turns into one question mark.
INSTANTIATE_TEST_SUITE_P(
    Names, AcceptedFileArgumentTest,
    testing::Values(AcceptedCase{"Plain", "Cable7.CRC", "Cable7"},
                    AcceptedCase{"BeyondAscii", "Kabel\xC3\xA9.crc", "Kabel\xE9"},
                    AcceptedCase{"BeyondWindows1252", "\xCE\xA9.CRC", "?"},
                    AcceptedCase{"NotUtf8", "K\xFF.CRC", "K?"}),
    [](const testing::TestParamInfo<AcceptedCase>& info) { return info.param.name; });

// Two files whose names the title shows alike ("?"): the one named is opened, and Save Calc.
// writes it and no other.
TEST_F(FileArgumentTest, ANameOutsideWindows1252OpensThatFileAndIsSavedBackIntoIt) {
    const std::string omega = DataFolder() + "\xCE\xA9.CRC";
    // A real file with the name that the title shows. A save that went by the title instead of the
    // opened path would overwrite it.
    const std::string question = DataFolder() + "?.CRC";
    WriteFileBytes(omega, CalculationFile(1, Numbered("omega")));
    WriteFileBytes(question, CalculationFile(1, Numbered("question")));
    StartWith(omega);
    host.Advance(kFirstPanelTick);
    EXPECT_EQ(Fields(), Numbered("omega"));
    EXPECT_EQ(Compact1().Caption(), "?");
    host.TypeInto(*Compact1().bd1, "11");
    host.Click(*AdjForm().SaveButton);
    EXPECT_EQ(FileBytes(omega), CalculationFile(1, Fields()));
    EXPECT_EQ(FileBytes(question), CalculationFile(1, Numbered("question")));
    EXPECT_EQ(LogForm().LogMemo->Lines().back(),
              DataFolder() + "?.CRC is different from CR calculation")
        << "the log shows the name as the title does";
}

TEST_F(FileArgumentTest, WithoutAnArgumentTheStartIsUnchanged) {
    StartWith(std::nullopt);
    host.Advance(kFirstPanelTick);
    EXPECT_EQ(Fields(), Numbered("w"));
    EXPECT_EQ(DieCountShown(), 2);
    EXPECT_FALSE(Values().KeepTitle);
}

struct RefusedCase {
    const char* name;
    std::optional<std::string> bytes;  // the file's content; none: no file there
    std::string heading;
    std::string message;  // after the program path
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class RefusedFileArgumentTest : public FileArgumentTest,
                                public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFileArgumentTest, IsReportedAsOpenReportsItAndChangesNothing) {
    const RefusedCase& c = GetParam();
    const std::string file = Elsewhere("Cable7.CRC");
    if (c.bytes) {
        WriteFileBytes(file, *c.bytes);
    }
    // Only the message for a missing file starts with the path, as in file + " not found"; a file
    // that exists but is refused gets the message alone.
    const std::string message = c.bytes ? c.message : file + c.message;
    StartWith(file);
    // Both are filled in by the handler while the dialog is open, and must outlive the Advance
    // call that opens it. They let the state behind the dialog be compared with the state after
    // it.
    std::string caption;
    Texts fields;
    AnswerErrorDialog(c.heading, message, [&] {
        caption = Compact1().Caption();
        fields = Fields();
    });
    host.Advance(kFirstPanelTick);
    EXPECT_EQ(fields, Numbered("w")) << "the panel's tick came before the dialog";
    EXPECT_EQ(Fields(), Numbered("w"));
    EXPECT_EQ(Compact1().Caption(), caption);
    // Nothing applies a die count later.
    host.Advance(1000);
    EXPECT_EQ(Compact1().Caption(), caption);
    EXPECT_EQ(Values().DieCount, 2);
    EXPECT_EQ(DieCountShown(), 2);
    EXPECT_FALSE(Values().KeepTitle);
    // A refused file must not leave the panel's timer running, since the timer is what applies a
    // die count.
    EXPECT_FALSE(AdjForm().Timer1->Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileArgumentTest,
    testing::Values(RefusedCase{"Missing", std::nullopt, "FILE NOT FOUND", " not found"},
                    RefusedCase{"NoCalculation", "NOT A CALCULATION\r\n", "ERROR OPENING FILE",
                                "File does not meet required format"},
                    RefusedCase{"LineTooLong",
                                [] {
                                    // The header and the other 33 texts are in order, so the 5000
                                    // characters of the fifth field alone cause the refusal.
                                    Texts fields = Numbered("f");
                                    fields[4] = std::string(5000, '1');
                                    return CalculationFile(3, fields);
                                }(),
                                "ERROR OPENING FILE", "File does not meet required format"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(FileArgumentTest, AFileThatCannotBeReadShowsItsErrorAndTheStartGoesOn) {
    const std::string file = Elsewhere("Cable7.CRC");
    WriteFileBytes(file, CalculationFile(3, Numbered("f")));
    // The file exists and is well formed; the test's system object makes reading it fail. That
    // leads to an error box of the host and not to the ErrorDialog form of the refused files.
    system.unreadable.insert(file);
    StartWith(file);
    // 350 ms for the panel's first tick and 250 ms more, by which a die count of 3 would have been
    // applied if the file had been taken.
    host.Advance(kFirstPanelTick + 250);
    expectedErrorBoxes = 1;
    EXPECT_EQ(host.ErrorBoxes(), Texts{"Compacting Ratio: Cannot open file " + file + "."});
    EXPECT_EQ(DieCountShown(), 2);
}

// --- files handed over by later starts

class HandOverTest : public FileArgumentTest {
  protected:
    void SetUp() override {
        FileArgumentTest::SetUp();
        file = Elsewhere("Cable7.CRC");
        WriteFileBytes(file, CalculationFile(3, Numbered("f")));
    }
    // The next question "CALCULATION CHANGED" is answered with Save Changes.
    void AnswerSaveChanges() {
        host.WhenModal("AskChangesForm", [this](toolkit::Form& form) {
            EXPECT_EQ(form.Caption(), "CALCULATION CHANGED");
            host.Click(*AskChangesForm().SaveButton);
        });
    }

    std::string file;
};

// HandOver runs the whole exchange before it returns: the question, the save and the opening. Only
// the die count comes 250 ms later.
TEST_F(HandOverTest, AChangedCalculationIsOfferedForSavingBeforeTheFileOpens) {
    StartWith(std::nullopt);
    host.Advance(kFirstPanelTick);
    host.TypeInto(*Compact1().bd1, "12");
    const Texts typed = Fields();
    AnswerSaveChanges();
    openings->HandOver(file);
    EXPECT_EQ(FileBytes(Current()), CalculationFile(2, typed)) << "saved in its own file";
    EXPECT_EQ(Fields(), Numbered("f"));
    EXPECT_EQ(Compact1().Caption(), "Cable7");
    host.Advance(250);
    EXPECT_EQ(DieCountShown(), 3);
}

// A handed file from another folder is the calculation's own file: the close offers it, and
// the data folder's file of the same title stays as it was.
TEST_F(HandOverTest, AHandedFileFromAnotherFolderIsSavedBackIntoItself) {
    const std::string sameTitle = DataFolder() + "Cable7.CRC";
    WriteFileBytes(sameTitle, CalculationFile(1, Numbered("d")));
    StartWith(std::nullopt);
    host.Advance(kFirstPanelTick);
    openings->HandOver(file);
    host.Advance(250);
    host.TypeInto(*Compact1().bd1, "12");
    const Texts typed = Fields();
    AnswerSaveChanges();
    // Closing after an edit brings up the question prepared above, whose Save Changes writes to
    // the calculation's own file.
    Compact1().Close();
    EXPECT_TRUE(App().Terminated());
    EXPECT_EQ(FileBytes(file), CalculationFile(3, typed));
    EXPECT_EQ(FileBytes(sameTitle), CalculationFile(1, Numbered("d")));
    EXPECT_EQ(FileBytes(Current()), CalculationFile(2, Numbered("w")));
}

TEST_F(HandOverTest, AnUnchangedCalculationOpensTheFileWithoutAQuestion) {
    StartWith(std::nullopt);
    host.Advance(kFirstPanelTick);
    openings->HandOver(file);
    EXPECT_EQ(Fields(), Numbered("f"));
    EXPECT_EQ(Compact1().Caption(), "Cable7");
}

TEST_F(HandOverTest, BeforeTheStartIsDoneTheFileWaitsForTheStartsOwnFile) {
    // In the data folder, so that the calculation shown from it is unchanged against its file.
    const std::string own = DataFolder() + "Own.CRC";
    WriteFileBytes(own, CalculationFile(1, Numbered("o")));
    StartWith(own);
    // Handed over while the start still has its own file to open; the fields stay at "w" and the
    // file has to queue behind Own.CRC.
    openings->HandOver(file);
    EXPECT_EQ(Fields(), Numbered("w"));
    // The start's own file opens first, and asks nothing; then the handed one.
    host.Advance(kFirstPanelTick);
    // Both openings happen in the same advance, so only the later one's texts remain.
    EXPECT_EQ(Fields(), Numbered("f"));
    EXPECT_EQ(Compact1().Caption(), "Cable7");
    EXPECT_EQ(FileBytes(Current()), CalculationFile(2, Numbered("w")));
}

TEST_F(HandOverTest, WithoutAFileTheCalculationWindowAndThePanelAreActivated) {
    StartWith(std::nullopt);
    host.Advance(kFirstPanelTick);
    host.TypeInto(*Compact1().bd1, "12");
    // Puts the calculation in front first, so that finding the panel active afterwards must be the
    // work of HandOver.
    App().Activate(Compact1());
    ASSERT_EQ(App().ActiveForm(), &Compact1());
    const Texts typed = Fields();
    // An empty name means that the later start named no file: windows come to the front, and the
    // edited fields stay without a question.
    openings->HandOver("");
    EXPECT_EQ(App().ActiveForm(), &AdjForm()) << "the panel last, above the calculation";
    EXPECT_EQ(Fields(), typed);
    EXPECT_EQ(DieCountShown(), 2);
}

TEST_F(HandOverTest, ALaterStartAsksForTheChecksWindowBesideTheHandedFile) {
    StartWith(std::nullopt);
    host.Advance(kFirstPanelTick);
    openings->HandOver(file, true);
    EXPECT_EQ(Compact1().Caption(), "Cable7") << "the file opens first";
    ASSERT_NE(program->ConductorChecks(), nullptr);
    EXPECT_TRUE(program->ConductorChecks()->Visible());
    EXPECT_EQ(App().ActiveForm(), program->ConductorChecks()) << "in front";
}

TEST_F(HandOverTest, ChecksAskedForAtTheStartShowOnceTheStartIsDone) {
    StartWith(file);
    openings->ShowChecks();
    // The request is remembered: the window does not yet exist here and is built during the
    // advance, when the start's file has been opened too.
    EXPECT_EQ(program->ConductorChecks(), nullptr) << "not before the start is done";
    host.Advance(kFirstPanelTick);
    ASSERT_NE(program->ConductorChecks(), nullptr);
    EXPECT_TRUE(program->ConductorChecks()->Visible());
    EXPECT_EQ(Fields(), Numbered("f"));
}

}  // namespace
