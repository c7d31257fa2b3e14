// Storing calculations: the working calculation kept across runs, the question at the close,
// Open, Save Calc. and Save As with their files, questions, log lines and failures.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/calculation_file.h"
#include "platform/os/system.h"
#include "tests/ui/program_fixture.h"
#include "ui/calculator/line_list_files.h"

namespace {

using testing_support::FileBytes;
using testing_support::UnstartedProgramTest;
using testing_support::WriteFileBytes;
namespace fs = std::filesystem;
namespace keys = toolkit::keys;

using Texts = std::vector<std::string>;

// With one die the tests expect this caption, with more dies kLong, as long as the calculation
// goes by no title of its own.
constexpr const char* kShort = "CR Calcs. for Quorvanta";
constexpr const char* kLong = "Cable Compacting Ratio Calculations for Quorvanta";
// The log line for a comparison that finds the window and the file equal. No write follows it, and
// no question.
constexpr const char* kNoDifferences = "NO DIFFERENCES c.f. Current Calc. - No need to Save";
// The number of fields in a calculation, and so of lines after the header in a complete file.
// Texts(kFields) stands for a window with every field empty.
constexpr int kFields = 34;
// The calculation window's width at normal size for one to five dies.
constexpr int kWidths[] = {250, 450, 650, 850, 1023};

// Every line followed by CR LF.
std::string Bytes(const Texts& lines) {
    // An empty list gives an empty string, while a list of one empty text gives a bare CR LF. A
    // field left empty therefore still takes up its line and keeps the later fields in their
    // places.
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

std::string CalculationFile(const std::string& header, const Texts& fields) {
    Texts lines{header};
    lines.insert(lines.end(), fields.begin(), fields.end());
    return Bytes(lines);
}

std::string CalculationFile(int dieCount, const Texts& fields) {
    // The count goes in as given, so 0 and 7 make headers such as "NDIES: 7" that the program must
    // refuse.
    return CalculationFile("NDIES: " + std::to_string(dieCount), fields);
}

// Die 1 with a bore of 10, twelve wires of 2.5 and its results; the other fields empty.
Texts OneDie() {
    // The results follow from the inputs: the bore's area is pi/4 x 10 x 10 = 78.540, the wires'
    // area is 12 x pi/4 x 2.5 x 2.5 = 58.905, and the ratio is 58.905 / 78.540 = 0.750. The
    // leading blank belongs to the text that the window shows and the file stores. Whoever changes
    // an input here must change EnterOneDie() with it.
    Texts texts(kFields);
    texts[core::bd1] = "10";
    texts[core::wd1] = "2.5";
    texts[core::n1] = "12";
    texts[core::cr1] = " 0.750";
    texts[core::wa1] = " 58.905";
    texts[core::ba1] = " 78.540";
    return texts;
}

// Texts that tell the fields apart: prefix + "1", prefix + "2", ...
Texts Numbered(const std::string& prefix, int count = kFields) {
    // Numbered("v", 3) gives v1, v2, v3, so the field at index i holds the number i + 1. A field
    // restored into the wrong place then shows up as a mismatch.
    Texts texts;
    for (int i = 1; i <= count; ++i) {
        texts.push_back(prefix + std::to_string(i));
    }
    return texts;
}

// The log line expected when the file to compare with is there. It comes before the line that
// gives the result of the comparison.
std::string FileExists(const std::string& path) {
    return "FILE EXISTS - " + path;
}

// The log line expected when window and file differ. It is also expected for a file that does not
// exist, then without a FileExists() line before it.
std::string Different(const std::string& path) {
    return path + " is different from CR calculation";
}

// The texts of AskChangesForm, which serves both as the question about a changed calculation and
// as the question before overwriting. In both, discard is the button that leaves the file alone
// and save the one that writes it.
struct Wording {
    std::string caption, discard, save;
};
const Wording kChangedWording{"CALCULATION CHANGED", "&Discard Changes", "&Save Changes"};
const Wording kOverwriteWording{"FILE ALREADY EXISTS", "&Cancel", "&Overwrite File"};

// The program on a data folder the test may fill before the start.
class StorageBase : public UnstartedProgramTest {
  protected:
    // The file of a calculation without a name of its own. The folder's path must end in a
    // separator, since the name is simply appended.
    std::string Current() const { return DataFolder() + "Current.DAT"; }
    std::string Named(const std::string& title) const { return DataFolder() + title + ".CRC"; }
    std::string Guide() const { return DataFolder() + "UGuide.BAT"; }

    void LayFile(const std::string& path, const std::string& bytes) {
        // The program makes its data folder at the start, so a file laid before that needs its
        // folder made here. Folders that exist already are no error.
        fs::create_directories(fs::path(path).parent_path());
        WriteFileBytes(path, bytes);
    }

    // Reads the texts in the order of CalculationFields(), which is also the order of the lines in
    // a file. The result can therefore be compared with a list of texts or handed to
    // CalculationFile() as it is.
    Texts Fields() {
        Texts texts;
        for (const toolkit::Edit* field : Compact1().CalculationFields()) {
            texts.push_back(field->Text());
        }
        return texts;
    }
    Texts Log() { return LogForm().LogMemo->Lines(); }

    // The count must lie between 1 and 5. It is turned into an index without a check.
    toolkit::RadioButton* RadioFor(int count) {
        ui::TAdjForm& panel = AdjForm();
        return std::vector<toolkit::RadioButton*>{panel.RadioButton1, panel.RadioButton2,
                                                  panel.RadioButton3, panel.RadioButton4,
                                                  panel.RadioButton5}[count - 1];
    }
    void ChooseDies(int count) { host.Click(*RadioFor(count)); }
    // The panel shows the count: its radio button and the window's width.
    void ExpectDieCountShown(int count) {
        // Both are checked because Values().DieCount takes a restored or opened count at once,
        // while the button and the width follow later.
        EXPECT_TRUE(RadioFor(count)->Checked()) << count;
        EXPECT_EQ(Compact1().Width(), kWidths[count - 1]);
    }

    // The inputs of OneDie(), typed; the results follow at the next tick.
    void EnterOneDie() {
        TypeInto(Compact1().bd1, "10");
        TypeInto(Compact1().wd1, "2.5");
        TypeInto(Compact1().n1, "12");
    }
    void EnterOneDieCalculated() {
        EnterOneDie();
        // The results are worked out by the tick and not by the typing, so without it cr1, wa1 and
        // ba1 would still be empty and the window would not equal OneDie().
        Tick();
    }

    // The next question is checked for its wording and answered with its second button (Save
    // Changes, Overwrite File) or its first (Discard Changes, Cancel). whileOpen runs before
    // the answer.
    void AnswerQuestion(const Wording& wording, bool second, std::function<void()> whileOpen = {}) {
        // This only queues the answer, so call it before the action that raises the question. The
        // handler runs after this function has returned and must hold its own copies of wording,
        // second and whileOpen.
        host.WhenModal("AskChangesForm", [this, wording, second, whileOpen](toolkit::Form& form) {
            EXPECT_EQ(form.Caption(), wording.caption);
            EXPECT_EQ(AskChangesForm().DiscardButton->Caption(), wording.discard);
            EXPECT_EQ(AskChangesForm().SaveButton->Caption(), wording.save);
            // An empty std::function throws when called, and most callers pass none.
            if (whileOpen) {
                whileOpen();
            }
            host.Click(second ? *AskChangesForm().SaveButton : *AskChangesForm().DiscardButton);
        });
    }

    // The next open dialog is checked for its set-up and answered with path (none: Cancel).
    void AnswerOpenDialog(std::optional<std::string> path, std::function<void()> whileOpen = {}) {
        // Queue this before the click on Open. A path returned from the handler is the file
        // chosen, and an empty optional is a cancelled dialog.
        host.WhenOpenDialog([this, path, whileOpen](toolkit::OpenDialog& dialog) {
            EXPECT_EQ(dialog.Title, "Open Saved CR Calculation");
            EXPECT_EQ(dialog.InitialDir, DataFolder());
            EXPECT_EQ(dialog.Filter, "ZE Vizaredeveza|*.CRC");
            EXPECT_EQ(dialog.FilterIndex, 1);
            EXPECT_EQ(dialog.DefaultExt, "CRC");
            EXPECT_EQ(dialog.FileName, "") << "no file is proposed";
            EXPECT_FALSE(Values().KeepTitle) << "cleared before the dialog";
            // Runs after the set-up checks and before the answer, so a test can look at files and
            // fields while the dialog is still up.
            if (whileOpen) {
                whileOpen();
            }
            return path;
        });
    }
    void Open(const std::string& path) {
        // A window that differs from its own file and is not empty raises the question first.
        // Tests in that state queue AnswerQuestion() before this call or save the calculation
        // beforehand.
        AnswerOpenDialog(path);
        host.Click(*AdjForm().OpenButton);
    }

    // The next error dialog is checked for its heading and message and answered with OK.
    void AnswerErrorDialog(const std::string& heading, const std::string& message,
                           std::function<void()> whileOpen = {}) {
        // Like the other answers this one is queued before the action that fails. The message must
        // match in full, including the path as it is shown.
        host.WhenModal("ErrorDialog", [this, heading, message, whileOpen](toolkit::Form& form) {
            EXPECT_EQ(form.Caption(), heading);
            EXPECT_EQ(ErrorDialog().Label1->Caption(), message);
            if (whileOpen) {
                whileOpen();
            }
            host.Click(*ErrorDialog().OKButton);
        });
    }

    // Save As with the name set in the dialog's field; offered is the name it must show.
    void SaveAs(const std::string& name, std::optional<std::string> offered = std::nullopt) {
        // If a different file of that name exists, the overwrite question follows, and its answer
        // must be queued before this call.
        host.WhenModal("SaveAsForm", [this, name, offered](toolkit::Form&) {
            // No value means that the offered name is not checked, whereas an empty string demands
            // an empty field.
            if (offered) {
                EXPECT_EQ(SaveAsForm().TitleEdit->Text(), *offered);
            }
            SaveAsForm().TitleEdit->SetText(name);
            host.Click(*SaveAsForm().SaveButton);
        });
        // The click returns once the dialog has been answered and its outcome carried out, so
        // callers check the file and the caption straight afterwards.
        host.Click(*AdjForm().SaveAsButton);
    }

    // Used after a close that went through. The line list is released with the window, hence the
    // null pointer.
    void ExpectEnded() {
        EXPECT_TRUE(App().Terminated());
        EXPECT_FALSE(fs::exists(Guide())) << "the guide batch file goes with the close";
        EXPECT_EQ(Values().LineList, nullptr);
    }
    // The counterpart of ExpectEnded() for a close that was called off: the guide batch file and
    // the line list must both survive, as the program goes on using its window.
    void ExpectStillOpen() {
        EXPECT_FALSE(App().Terminated());
        EXPECT_TRUE(Compact1().Visible());
        EXPECT_TRUE(fs::exists(Guide()));
        EXPECT_NE(Values().LineList, nullptr);
    }
};

// The program started on a fresh folder, its panel placed and the die count applied.
class StorageTest : public StorageBase {
  protected:
    // Tests that need files in place before the program reads them derive from StorageBase instead
    // and call Start() themselves.
    void SetUp() override {
        Start();
        SettleStart();
    }
};

// --- the working calculation across runs

using StorageRunsTest = StorageBase;

TEST_F(StorageRunsTest, TheFirstRunMakesTheFolderAndAHeaderOnlyWorkingFile) {
    // Makes sure that the folder found after the start was made by the program and not by the
    // fixture.
    ASSERT_FALSE(fs::exists(DataFolder()));
    Start();
    EXPECT_TRUE(fs::is_directory(DataFolder()));
    // The first run writes the header alone, without 34 empty lines. Many later tests use these
    // bytes as the sign that the working file was left alone.
    EXPECT_EQ(FileBytes(Current()), "NDIES: 1\r\n");
    EXPECT_EQ(FileBytes(DataFolder() + "BMPOpen"), "Paint\r\n");
    EXPECT_EQ(Values().DieCount, 1);
    EXPECT_EQ(Fields(), Texts(kFields));
    SettleStart();
    ExpectDieCountShown(1);
    EXPECT_EQ(Log(), Texts{}) << "nothing is compared at start";
}

TEST_F(StorageRunsTest, ASecondRunRestoresTheDieCountAndEveryField) {
    Start();
    SettleStart();
    ui::TCompact1& w = Compact1();
    const std::vector<std::vector<toolkit::Edit*>> dies = {{w.bd1, w.wd1, w.n1},
                                                           {w.bd2, w.wd2, w.n2},
                                                           {w.bd3, w.wd3, w.n3},
                                                           {w.bd4, w.wd4, w.n4},
                                                           {w.bd5, w.wd5, w.n5}};
    const Texts bores = {"10", "14", "17", "19", "21"};
    // All five dies are filled although four are chosen below. The file must carry every field
    // whatever the die count, so die 5 has to come back as well.
    for (std::size_t die = 0; die < dies.size(); ++die) {
        TypeInto(dies[die][0], bores[die]);
        TypeInto(dies[die][1], "2.5");
        TypeInto(dies[die][2], "12");
    }
    Tick();
    // The count is changed after the typing, so the saved header has to take 4 from the panel and
    // not from the number of dies filled in.
    ChooseDies(4);
    const Texts saved = Fields();
    ASSERT_EQ(saved[core::cr1], " 0.750");
    // An empty field would compare equal after the restart even if it had not been restored. This
    // check keeps the comparison below meaningful.
    for (int i = 0; i < kFields; ++i) {
        ASSERT_NE(saved[i], "") << "every field holds a text: " << i;
    }
    // The typed calculation differs from the header-only file made at the start, so the close
    // asks. Save writes the bytes that the second run reads.
    AnswerQuestion(kChangedWording, true);
    host.PressKey(Compact1(), keys::Escape);
    ExpectEnded();
    EXPECT_EQ(FileBytes(Current()), CalculationFile(4, saved));

    // The first program goes before the second starts. The data folder stays and is the sole link
    // between the two runs.
    program.reset();
    Start();
    EXPECT_EQ(Fields(), saved) << "restored at start, before any tick";
    EXPECT_EQ(Values().DieCount, 4);
    // The restored count reaches the panel at 100 + 249 + 1 = 350 after the start. At 349 the
    // panel still shows one die, although Values().DieCount is already 4.
    host.Advance(100);
    ExpectDieCountShown(1);
    host.Advance(249);
    ExpectDieCountShown(1);
    host.Advance(1);
    ExpectDieCountShown(4);
    EXPECT_EQ(Compact1().Caption(), kLong);
    EXPECT_EQ(Fields(), saved);
}

// A working file that cannot be read, or whose line is longer than any reader takes, is told
// once; nothing is restored, and the file stays as it was.
TEST_F(StorageRunsTest, AWorkingFileThatCannotBeReadIsToldOnceAndTheRunGoesOnWithOneDie) {
    Texts longLine = OneDie();
    // One character over the limit, the shortest line that must be refused.
    longLine[core::wd2] = std::string(core::kLongestLine + 1, '7');
    const struct {
        const char* what;
        std::string bytes;
        bool unreadable;
    } cases[] = {
        {"unreadable", CalculationFile(3, OneDie()), true},
        {"a line too long", CalculationFile(3, longLine), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LayFile(Current(), c.bytes);
        if (c.unreadable) {
            system.unreadable.insert(Current());
        }
        Start();
        // The host keeps its error boxes across both starts, so the expected number is counted up
        // and not set to 1 for each case.
        ++expectedErrorBoxes;
        EXPECT_EQ(host.ErrorBoxes().back(),
                  "Compacting Ratio: Cannot open file " + Current() + ".");
        EXPECT_EQ(Values().DieCount, 1);
        EXPECT_EQ(Fields(), Texts(kFields));
        EXPECT_EQ(FileBytes(DataFolder() + "BMPOpen"), "Paint\r\n") << "the later steps still run";
        SettleStart();
        ExpectDieCountShown(1);
        // FileBytes() is not held up by the entry in system.unreadable, which concerns the
        // program's own reads. The file can be compared while the entry still stands.
        EXPECT_EQ(FileBytes(Current()), c.bytes);
        // Without this the second case would fail for being unreadable, and the line's length
        // would not be tested at all.
        system.unreadable.clear();
    }
    EXPECT_EQ(host.ErrorBoxes().size(), expectedErrorBoxes);
}

TEST_F(StorageRunsTest, AWorkingFileThatIsAPipeIsToldOnceInsteadOfWaitedOn) {
    fs::create_directories(DataFolder());
    // Opening a pipe for reading normally blocks until someone opens it for writing. Nobody does
    // so here, so a program that simply opened the file would hang the test.
    ASSERT_EQ(mkfifo(Current().c_str(), 0600), 0);
    Start();
    expectedErrorBoxes = 1;
    EXPECT_EQ(host.ErrorBoxes(), Texts{"Compacting Ratio: Cannot open file " + Current() + "."});
    EXPECT_EQ(Values().DieCount, 1);
    EXPECT_EQ(Fields(), Texts(kFields));
    SettleStart();
    // The pipe must not have been replaced by a regular file with a fresh header.
    EXPECT_TRUE(fs::is_fifo(Current()));
}

// A close with every field empty stores nothing, so it reads no file: a working file that
// cannot be read, a pipe or a device never holds it up.
TEST_F(StorageRunsTest, ACloseWithEveryFieldEmptyEndsWhateverTheWorkingFileIs) {
    const struct {
        const char* what;
        std::function<void()> lay;
    } cases[] = {
        {"unreadable",
         [this] {
             LayFile(Current(), CalculationFile(3, OneDie()));
             system.unreadable.insert(Current());
         }},
        {"a pipe",
         [this] {
             fs::create_directories(DataFolder());
             ASSERT_EQ(mkfifo(Current().c_str(), 0600), 0);
         }},
        {"a device",
         [this] {
             fs::create_directories(DataFolder());
             // The device yields zero bytes without end and never a line break, so a reader that
             // waits for the end of the file or of the line would not come back.
             fs::create_symlink("/dev/zero", Current());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.lay();
        Start();
        SettleStart();
        // Reading the file at the start fails in all three cases and gives one box each. The close
        // must add none, which the size checked below shows.
        ++expectedErrorBoxes;  // the restore at the start
        ASSERT_EQ(Fields(), Texts(kFields));
        host.PressKey(Compact1(), keys::Escape);
        ExpectEnded();
        EXPECT_EQ(host.ErrorBoxes().size(), expectedErrorBoxes) << "none at the close";
        // The close logs the file as existing and different although its content is never read:
        // the existence is enough for the first line and the empty window for the second.
        EXPECT_EQ(Log(), (Texts{FileExists(Current()), Different(Current())}));
        system.unreadable.clear();
        // The next case makes its pipe or link at the same path, and mkfifo and create_symlink
        // both fail if something is there. For the link, remove() takes away the link and not the
        // device.
        fs::remove(Current());
    }
}

// A system whose every file is one line of 100 MB, handed out in pieces of 1 KiB; it counts
// the bytes it handed out.
class OneLongLineSystem : public testing_support::FakeSystem {
  public:
    void ReadInPieces(const std::string&,
                      const std::function<bool(std::string_view)>& take) override {
        const std::string piece(1024, 'x');
        bool wanted = true;
        // Reading stops as soon as take returns false. The 100 MB bound lets the test end with a
        // failure if the loader never refuses a piece.
        while (wanted && handedOut < 100 * 1024 * 1024) {
            // Counted before the piece is handed over, so the piece that makes the loader stop is
            // part of the total.
            handedOut += piece.size();
            wanted = take(piece);
        }
    }
    std::size_t handedOut = 0;
};

TEST(LoadLineList, ALineTooLongIsReadNoFurtherThanTheLongestLine) {
    OneLongLineSystem system;
    core::LineList lines;
    // A line from before the load shows that a failed load leaves the list empty, with neither old
    // lines nor part of the new file.
    lines.Add("earlier");
    EXPECT_FALSE(ui::LoadLineList(system, lines, "Long.CRC"));
    EXPECT_EQ(lines.Count(), 0);
    // The line may be exactly kLongestLine long, so the pieces up to there are accepted and the
    // next one of 1024 bytes is refused. The sum is exact because the limit is a multiple of the
    // piece size.
    EXPECT_EQ(system.handedOut, core::kLongestLine + 1024) << "the piece that passed the limit";
}

// However large a file is, loading it keeps only the lines that readers look at.
TEST(LoadLineList, AHugeFileKeepsOnlyTheLinesReadersUse) {
    testing_support::TemporaryFolder folder;
    const std::string path = folder.Path() + "Current.DAT";
    const std::string header = "NDIES: 1\r\n";
    // The header ends in CR LF and the 100 million or so empty lines in LF alone. Both count as
    // line ends.
    WriteFileBytes(path, header + std::string(100 * 1024 * 1024, '\n'));
    os::PosixSystem system;
    core::LineList lines;
    ui::LoadLineList(system, lines, path);
    EXPECT_EQ(lines.Count(), core::kLinesReadersUse + 1);
    // The expected content is the header and kLinesReadersUse empty lines, which makes the
    // kLinesReadersUse + 1 lines counted above. Bytes() writes each with CR LF, whatever ending
    // the file had.
    std::string kept = header;
    for (int line = 1; line <= core::kLinesReadersUse; ++line) {
        kept += "\r\n";
    }
    EXPECT_EQ(lines.Bytes(), kept);
}

// Reading the working file at start.
struct RestoreCase {
    // Becomes part of the test's name, so it must be unique in the table and hold letters, digits
    // or underscores alone.
    const char* name;
    std::string bytes;
    // The count the program must arrive at, which is 1 wherever the header gives no number from 1
    // to 5.
    int dieCount;
    Texts fields;  // the window before any tick
};

class StorageRestoreTest : public StorageBase, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(StorageRestoreTest, TakesTheDieCountAndTheFieldsFromTheWorkingFile) {
    const RestoreCase& c = GetParam();
    // Must come before Start(), which reads the file.
    LayFile(Current(), c.bytes);
    Start();
    EXPECT_EQ(Fields(), c.fields);
    EXPECT_EQ(Values().DieCount, c.dieCount);
    // After 100 the panel still shows one die, and after another 250 the count from the file, so
    // each case also covers the delay.
    host.Advance(100);
    ExpectDieCountShown(1);
    host.Advance(250);
    ExpectDieCountShown(c.dieCount);
    EXPECT_EQ(FileBytes(Current()), c.bytes) << "the start writes only a missing working file";
}

Texts FirstFieldsThen(const Texts& first) {
    Texts texts = first;
    // Texts("v1" to "v5") becomes 34 texts with the last 29 empty, which is the window expected
    // after a file that ends early.
    texts.resize(kFields);
    return texts;
}

// Every field empty but the last.
Texts OnlyLastField(const std::string& text) {
    // One text in the very last line shows that the whole file is looked at before it is taken for
    // empty.
    Texts texts(kFields);
    texts.back() = text;
    return texts;
}

// The count is what remains after six characters, trimmed: "NDIES:  2 \t" gives 2, while "xNDIES:
// 3" leaves ": 3", which is no number, so the count falls back to 1. A bad count alone does not
// stop the fields from being restored. They stay empty if the header lacks the keyword in capitals
// or if no line after it holds text, and then the count is 1 as well, even for a header of 4.
// Lines beyond the 34th are ignored.
const RestoreCase kRestoreCases[] = {
    {"ThreeDies", CalculationFile(3, Numbered("v")), 3, Numbered("v")},
    {"FiveDies", CalculationFile(5, OneDie()), 5, OneDie()},
    {"CountTrimmed", CalculationFile("NDIES:  2 \t", Numbered("v")), 2, Numbered("v")},
    {"CountRightAfterTheKeyword", CalculationFile("NDIES:4", Numbered("v")), 4, Numbered("v")},
    {"CountAboveFive", CalculationFile(7, Numbered("v")), 1, Numbered("v")},
    {"CountZero", CalculationFile(0, Numbered("v")), 1, Numbered("v")},
    {"CountNotANumber", CalculationFile("NDIES: three", Numbered("v")), 1, Numbered("v")},
    {"CountWithTextAfterIt", CalculationFile("NDIES: 3 dies", Numbered("v")), 1, Numbered("v")},
    // The first six characters are dropped whatever they are.
    {"KeywordNotAtTheStart", CalculationFile("xNDIES: 3", Numbered("v")), 1, Numbered("v")},
    {"NoKeyword", CalculationFile("DIES: 3", Numbered("v")), 1, Texts(kFields)},
    {"KeywordInLowerCase", CalculationFile("ndies: 3", Numbered("v")), 1, Texts(kFields)},
    {"OnlyEmptyLines", CalculationFile(4, Texts(kFields)), 1, Texts(kFields)},
    {"OnlyTheHeader", CalculationFile(4, {}), 1, Texts(kFields)},
    {"EmptyFile", "", 1, Texts(kFields)},
    {"FewerLinesThanFields", CalculationFile(2, Numbered("v", 5)), 2,
     FirstFieldsThen(Numbered("v", 5))},
    {"MoreLinesThanFields", CalculationFile(2, Numbered("v", 36)), 2, Numbered("v")},
    {"OneLineOfTextAmongEmptyOnes", CalculationFile(3, OnlyLastField("x")), 3, OnlyLastField("x")},
};

INSTANTIATE_TEST_SUITE_P(Storage, StorageRestoreTest, ::testing::ValuesIn(kRestoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the close

enum class CloseWay { Esc, CloseButton, WindowSystem };
// What the window holds at the close. OneBlank is a single field with one space, which has to
// count as content.
enum class Window { Empty, Calculated, OneBlank };
// What lies at the working file's path at the close. HeaderOnly is the file as the start made it.
enum class WorkingFile { HeaderOnly, Missing, OneDieFile };
// NotAsked means that no answer is queued, since the close must go through without a question.
enum class Answer { NotAsked, Discard, Save };
enum class LogLine { Found, Differs, Same };

// One close: the state before it, the answer given, and the effects expected on the file and in
// the log. The initialisers in CloseCases() follow this order of members.
struct CloseCase {
    const char* name;
    Window window;
    int dieCount;  // chosen on the panel
    WorkingFile file;
    Answer answer;
    bool written;
    std::vector<LogLine> log;
    CloseWay way;
};

class StorageCloseTest : public StorageTest, public ::testing::WithParamInterface<CloseCase> {
  protected:
    // The three ways must behave alike. The table spreads them over its rows and does not repeat
    // every row for each way.
    void CloseBy(CloseWay way) {
        switch (way) {
            case CloseWay::Esc:
                host.PressKey(Compact1(), keys::Escape);
                break;
            case CloseWay::CloseButton:
                host.Click(*AdjForm().CloseButton);
                break;
            case CloseWay::WindowSystem:
                host.RequestClose(Compact1());
                break;
        }
    }
};

TEST_P(StorageCloseTest, OffersAChangedCalculationForItsWorkingFileAndEnds) {
    const CloseCase& c = GetParam();
    if (c.window == Window::Calculated) {
        EnterOneDieCalculated();
    } else if (c.window == Window::OneBlank) {
        TypeInto(Compact1().n5, " ");  // a blank is not an empty field
    }
    if (c.dieCount != 1) {
        ChooseDies(c.dieCount);
    }
    // The file is put in place after the start, so it is not restored into the window and serves
    // purely as what the close compares with.
    switch (c.file) {
        case WorkingFile::HeaderOnly:
            break;
        case WorkingFile::Missing:
            fs::remove(Current());
            break;
        case WorkingFile::OneDieFile:
            WriteFileBytes(Current(), CalculationFile(1, OneDie()));
            break;
    }
    // Existence is kept apart from the content, so a file that was missing and then created empty
    // would still be noticed.
    const bool existed = fs::exists(Current());
    const std::string before = FileBytes(Current());
    if (!c.written) {
        system.unwritable.insert(Current());  // a write would show an error box
    }
    if (c.answer != Answer::NotAsked) {
        AnswerQuestion(kChangedWording, c.answer == Answer::Save);
    }
    // Taken before the close, as the file must hold what the window showed at that moment.
    const Texts window = Fields();

    CloseBy(c.way);

    ExpectEnded();
    if (c.written) {
        // The header must carry the count chosen on the panel, the lines after it the fields,
        // empty ones included.
        EXPECT_EQ(FileBytes(Current()), CalculationFile(c.dieCount, window));
    } else {
        EXPECT_EQ(fs::exists(Current()), existed);
        EXPECT_EQ(FileBytes(Current()), before);
    }
    // Turns the case's short list into full texts, for example {Found, Differs} into "FILE EXISTS
    // - " with the path, followed by the line saying that this path is different.
    Texts log;
    for (LogLine line : c.log) {
        log.push_back(line == LogLine::Found     ? FileExists(Current())
                      : line == LogLine::Differs ? Different(Current())
                                                 : kNoDifferences);
    }
    EXPECT_EQ(Log(), log);
}

// The enumerators of five enums are brought into one scope here to keep the table narrow, so a new
// enumerator must not share its name with one from another of these enums. DieCountChanged has the
// same fields as its file and differs by the header alone, 3 against 1. Emptied shows that an
// empty window is logged as different from a full file and still neither offered nor saved.
std::vector<CloseCase> CloseCases() {
    using enum CloseWay;
    using enum Window;
    using enum WorkingFile;
    using enum Answer;
    using enum LogLine;
    // clang-format off
    return {
        {"ChangedAndDiscarded", Calculated, 1, HeaderOnly, Discard, false, {Found, Differs}, Esc},
        {"ChangedAndSaved", Calculated, 1, HeaderOnly, Save, true, {Found, Differs}, CloseButton},
        {"DieCountChanged", Calculated, 3, OneDieFile, Save, true, {Found, Differs}, WindowSystem},
        {"NewAndSaved", Calculated, 2, Missing, Save, true, {Differs}, Esc},
        {"NewAndDiscarded", Calculated, 1, Missing, Discard, false, {Differs}, WindowSystem},
        {"ABlankAndSaved", OneBlank, 1, HeaderOnly, Save, true, {Found, Differs}, CloseButton},
        {"Unchanged", Calculated, 1, OneDieFile, NotAsked, false, {Found, Same}, Esc},
        {"Empty", Empty, 1, HeaderOnly, NotAsked, false, {Found, Differs}, CloseButton},
        {"Emptied", Empty, 2, OneDieFile, NotAsked, false, {Found, Differs}, WindowSystem},
        {"EmptyWithoutAFile", Empty, 1, Missing, NotAsked, false, {Differs}, Esc},
    };
    // clang-format on
}

INSTANTIATE_TEST_SUITE_P(Storage, StorageCloseTest, ::testing::ValuesIn(CloseCases()),
                         [](const auto& info) { return std::string(info.param.name); });

using StorageNamedCloseTest = StorageTest;

TEST_F(StorageNamedCloseTest, ANamedCalculationIsOfferedForItsOwnFile) {
    EnterOneDieCalculated();
    SaveAs("Cable 7");
    ASSERT_EQ(Compact1().Caption(), "Cable 7");
    // Changed without a tick, so the new text is in the window but has no results. The close
    // stores the window as it stands.
    TypeInto(Compact1().bd2, "9");
    const Texts window = Fields();
    AnswerQuestion(kChangedWording, true);
    host.PressKey(Compact1(), keys::Escape);
    ExpectEnded();
    EXPECT_EQ(FileBytes(Named("Cable 7")), CalculationFile(1, window));
    EXPECT_EQ(FileBytes(Current()), "NDIES: 1\r\n");
    // The first line comes from Save As, which found no such file. The other two come from the
    // close, which compares with the named file and not with the working file.
    EXPECT_EQ(Log(), (Texts{Different(Named("Cable 7")), FileExists(Named("Cable 7")),
                            Different(Named("Cable 7"))}));
}

// --- saves that fail

using StorageWriteFailureTest = StorageTest;

TEST_F(StorageWriteFailureTest, AFailedSaveAtTheCloseKeepsTheWindowOpenAndTheNextCloseAsksAgain) {
    EnterOneDieCalculated();
    // The program's write to this path now fails, while the file made at the start stays there
    // with its old content.
    system.unwritable.insert(Current());
    AnswerQuestion(kChangedWording, true);
    host.PressKey(Compact1(), keys::Escape);
    // The failed save must bring up exactly one box, and the fixture is told to expect it.
    expectedErrorBoxes = 1;
    EXPECT_EQ(host.ErrorBoxes(), Texts{"Compacting Ratio: Cannot create file " + Current() + "."});
    EXPECT_EQ(FileBytes(Current()), "NDIES: 1\r\n");
    ExpectStillOpen();
    EXPECT_EQ(Compact1().Caption(), kShort);
    EXPECT_EQ(Fields(), OneDie());

    system.unwritable.clear();
    // The question was used up by the first close. The calculation still counts as unsaved, so a
    // second answer is needed.
    AnswerQuestion(kChangedWording, true);
    host.Click(*AdjForm().CloseButton);
    ExpectEnded();
    EXPECT_EQ(FileBytes(Current()), CalculationFile(1, OneDie()));
    // Each of the two closes compares afresh and adds its own pair of lines.
    EXPECT_EQ(Log(), (Texts{FileExists(Current()), Different(Current()), FileExists(Current()),
                            Different(Current())}));
}

TEST_F(StorageWriteFailureTest, AFailedSaveCalcLeavesTheFileAndTheCaption) {
    EnterOneDieCalculated();
    system.unwritable.insert(Current());
    host.Click(*AdjForm().SaveButton);
    EXPECT_EQ(FileBytes(Current()), "NDIES: 1\r\n");
    EXPECT_EQ(Compact1().Caption(), kShort);

    // The second half repeats the failure for a calculation with its own file, which must keep the
    // content from Save As, without the 9 typed since.
    system.unwritable.clear();
    SaveAs("Cable 7");
    TypeInto(Compact1().bd2, "9");
    system.unwritable.insert(Named("Cable 7"));
    host.Click(*AdjForm().SaveButton);
    EXPECT_EQ(FileBytes(Named("Cable 7")), CalculationFile(1, OneDie()));
    EXPECT_EQ(Compact1().Caption(), "Cable 7");

    // One box for each half, in order, each naming the file that could not be written.
    expectedErrorBoxes = 2;
    EXPECT_EQ(host.ErrorBoxes(),
              (Texts{"Compacting Ratio: Cannot create file " + Current() + ".",
                     "Compacting Ratio: Cannot create file " + Named("Cable 7") + "."}));
    EXPECT_FALSE(App().Terminated());
}

TEST_F(StorageWriteFailureTest, AFailedSaveAsLeavesTheFileAndTheCaption) {
    EnterOneDieCalculated();
    system.unwritable.insert(Named("Cable 7"));
    SaveAs("Cable 7");
    // A failed save must not leave an empty or partial file behind. The caption stays generic as
    // well, so the calculation does not pass for a named one.
    EXPECT_FALSE(fs::exists(Named("Cable 7")));
    EXPECT_EQ(Compact1().Caption(), kShort);

    const std::string earlier = CalculationFile(2, Numbered("v"));
    WriteFileBytes(Named("Cable 8"), earlier);
    system.unwritable.insert(Named("Cable 8"));
    // The file exists with other content, so the overwrite question comes before the write is
    // tried and fails.
    AnswerQuestion(kOverwriteWording, true);
    SaveAs("Cable 8");
    EXPECT_EQ(FileBytes(Named("Cable 8")), earlier);
    EXPECT_EQ(Compact1().Caption(), kShort);
    // Overwriting borrows the question's form and puts its texts back afterwards. This checks that
    // they return after a failed write too, or the next close would offer to overwrite a file.
    EXPECT_EQ(AskChangesForm().Caption(), kChangedWording.caption);
    EXPECT_EQ(AskChangesForm().DiscardButton->Caption(), kChangedWording.discard);
    EXPECT_EQ(AskChangesForm().SaveButton->Caption(), kChangedWording.save);

    expectedErrorBoxes = 2;
    EXPECT_EQ(host.ErrorBoxes(),
              (Texts{"Compacting Ratio: Cannot create file " + Named("Cable 7") + ".",
                     "Compacting Ratio: Cannot create file " + Named("Cable 8") + "."}));
}

// --- Open

struct OpenQuestionCase {
    const char* name;
    bool changed;              // the window differs from its working file
    // Three states: no value for no question, false for Discard Changes, true for Save Changes.
    std::optional<bool> save;  // the answer; none when the question may not come
};

class StorageOpenQuestionTest : public StorageTest,
                                public ::testing::WithParamInterface<OpenQuestionCase> {};

TEST_P(StorageOpenQuestionTest, OffersAChangedCalculationAndShowsTheDialogAfterEitherAnswer) {
    const OpenQuestionCase& c = GetParam();
    EnterOneDieCalculated();
    // Makes the window equal to its file, so whether the question comes depends on the edit below
    // alone.
    host.Click(*AdjForm().SaveButton);
    ASSERT_EQ(FileBytes(Current()), CalculationFile(1, OneDie()));
    if (c.changed) {
        TypeInto(Compact1().bd2, "9");
    }
    const Texts window = Fields();
    // No question and Discard both leave the file saved above. Save alone brings in the window
    // with the edit.
    const std::string expected =
        c.save.value_or(false) ? CalculationFile(1, window) : CalculationFile(1, OneDie());
    if (c.save) {
        AnswerQuestion(kChangedWording, *c.save);
    }
    bool dialogShown = false;
    // The lambda may refer to the locals because the dialog opens within the click below, while
    // they are still alive.
    AnswerOpenDialog(std::nullopt, [&] {
        dialogShown = true;
        EXPECT_EQ(FileBytes(Current()), expected) << "saved before the dialog";
    });
    host.Click(*AdjForm().OpenButton);
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(Fields(), window) << "a cancelled open loads nothing";
    EXPECT_EQ(Compact1().Caption(), kShort);
    EXPECT_EQ(FileBytes(Current()), expected);
    // The first two lines come from Save Calc., the other two from the comparison that Open makes
    // before its dialog.
    EXPECT_EQ(Log(), (Texts{FileExists(Current()), Different(Current()), FileExists(Current()),
                            c.changed ? Different(Current()) : kNoDifferences}));
}

const OpenQuestionCase kOpenQuestionCases[] = {
    {"UnchangedIsNotAsked", false, std::nullopt},
    {"ChangedAndDiscarded", true, false},
    {"ChangedAndSaved", true, true},
};

INSTANTIATE_TEST_SUITE_P(Storage, StorageOpenQuestionTest, ::testing::ValuesIn(kOpenQuestionCases),
                         [](const auto& info) { return std::string(info.param.name); });

using StorageOpenTest = StorageTest;

TEST_F(StorageOpenTest, AnOpenedFileFillsTheWindowAtOnceAndNamesIt) {
    LayFile(Named("Cable 7"), CalculationFile(3, Numbered("v")));
    Open(Named("Cable 7"));
    EXPECT_EQ(Fields(), Numbered("v")) << "results included, before any tick";
    EXPECT_EQ(Compact1().Caption(), "Cable 7");
    EXPECT_TRUE(Values().KeepTitle);
    // The count is taken over at once, but the panel follows 250 later, as it does after the
    // start. The checks at 249 and 250 pin down that delay.
    EXPECT_EQ(Values().DieCount, 3);
    ExpectDieCountShown(1);
    host.Advance(249);
    ExpectDieCountShown(1);
    host.Advance(1);
    ExpectDieCountShown(3);
    EXPECT_EQ(Compact1().Caption(), "Cable 7");
    // KeepTitle is set by the open, so a change of the die count resizes the window without
    // bringing back the generic caption.
    ChooseDies(2);
    EXPECT_EQ(Compact1().Caption(), "Cable 7") << "an opened title stays";
    EXPECT_EQ(Compact1().Width(), 450);
    // The empty window differed from the working file but held nothing to offer.
    EXPECT_EQ(Log(), (Texts{FileExists(Current()), Different(Current())}));
    EXPECT_EQ(FileBytes(Current()), "NDIES: 1\r\n");
}

TEST_F(StorageOpenTest, AFileOfEmptyLinesEmptiesEveryField) {
    EnterOneDieCalculated();
    // Saved first so that the window equals its file and Open raises no question, for which no
    // answer is queued here.
    host.Click(*AdjForm().SaveButton);
    LayFile(Named("Blank"), CalculationFile(2, Texts(kFields)));
    Open(Named("Blank"));
    // At the start a file of empty lines is passed over and its count ignored. Open takes it as a
    // valid calculation, clears the fields and applies its count of 2.
    EXPECT_EQ(Fields(), Texts(kFields));
    EXPECT_EQ(Compact1().Caption(), "Blank");
    host.Advance(250);
    ExpectDieCountShown(2);
}

TEST_F(StorageOpenTest, TenLinesAreEnoughAndTheFieldsBeyondKeepTheirText) {
    EnterOneDieCalculated();
    host.Click(*AdjForm().SaveButton);
    // Nine fields and the header make the ten lines. With one line less the file is rejected, as
    // the test of files outside the format shows.
    LayFile(Named("Short"), CalculationFile(2, Numbered("u", 9)));
    Open(Named("Short"));
    Texts expected = OneDie();
    // The first nine fields take u1 to u9. The rest must keep the texts of OneDie() and not be
    // cleared.
    for (int i = 0; i < 9; ++i) {
        // A char before the number: "u" + a string makes GCC 12 at -O3 warn falsely of an
        // overlapping copy.
        expected[i] = 'u' + std::to_string(i + 1);
    }
    EXPECT_EQ(Fields(), expected);
    EXPECT_EQ(Compact1().Caption(), "Short");
}

// The file opened is the calculation's own file wherever it lies and however its name is
// written: Save Calc. and the close write it, and the data folder's file of the same title, or
// of the name in capitals, stays as it was.
TEST_F(StorageOpenTest, AnOpenedFileIsSavedBackIntoItselfAndIntoNoOtherFile) {
    const struct {
        const char* what;
        std::string opened;
        std::string title;
        std::string other;  // a file that the title could be taken for
    } cases[] = {
        {"another folder", folder.Path() + "elsewhere/Foo.CRC", "Foo", Named("Foo")},
        {"an extension in small letters", DataFolder() + "lowext.crc", "lowext", Named("lowext")},
        {"a name outside Windows-1252", Named("\xCE\xA9"), "?", Named("?")},
        {"a name that is not UTF-8", folder.Path() + "elsewhere/K\xFF.CRC", "K?", Named("K?")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LayFile(c.opened, CalculationFile(1, OneDie()));
        // For the name in small letters the other file is left out, and the test checks that
        // saving does not create it. This takes a file system that tells capitals from small
        // letters.
        const bool otherExists = c.other != Named("lowext");
        if (otherExists) {
            LayFile(c.other, CalculationFile(2, Numbered("other")));
        }
        // No question comes in any round: the window is empty in the first, and each round ends
        // with the calculation saved into its own file.
        Open(c.opened);
        EXPECT_EQ(Compact1().Caption(), c.title);
        EXPECT_EQ(Fields(), OneDie());
        TypeInto(Compact1().bd2, "9");
        host.Click(*AdjForm().SaveButton);
        EXPECT_EQ(FileBytes(c.opened), CalculationFile(1, Fields()));
        TypeInto(Compact1().bd3, "8");
        // Save Changes must write into the opened file too. The open dialog that follows is
        // cancelled, so the window keeps this calculation.
        AnswerQuestion(kChangedWording, true);
        AnswerOpenDialog(std::nullopt);
        host.Click(*AdjForm().OpenButton);
        EXPECT_EQ(FileBytes(c.opened), CalculationFile(1, Fields())) << "offered before the open";
        if (otherExists) {
            EXPECT_EQ(FileBytes(c.other), CalculationFile(2, Numbered("other")));
        } else {
            EXPECT_FALSE(fs::exists(c.other));
        }
        EXPECT_EQ(FileBytes(Current()), "NDIES: 1\r\n");
        // The last comparison is the one before that dialog, made while bd3 was not yet saved. The
        // log shows the path in the form the window can display, with "?" for what it cannot.
        EXPECT_EQ(Log().back(), Different(os::ShownPath(c.opened)));
    }
}

TEST_F(StorageOpenTest, ACancelledOpenLetsTheNextDieCountPutBackTheGenericCaption) {
    LayFile(Named("Cable 7"), CalculationFile(3, OneDie()));
    Open(Named("Cable 7"));
    host.Advance(250);
    ASSERT_EQ(Compact1().Caption(), "Cable 7");
    ASSERT_TRUE(Values().KeepTitle);
    // The cancelled dialog has already cleared KeepTitle. The caption stays for now, and the next
    // change of the die count replaces it.
    AnswerOpenDialog(std::nullopt);  // also checks that the earlier name is not proposed
    host.Click(*AdjForm().OpenButton);
    EXPECT_EQ(Fields(), OneDie());
    EXPECT_EQ(Compact1().Caption(), "Cable 7");
    ChooseDies(2);
    EXPECT_EQ(Compact1().Caption(), kLong);
    // The first pair belongs to the first open, when the empty window was compared with the
    // working file.
    EXPECT_EQ(Log(), (Texts{FileExists(Current()), Different(Current()),
                            FileExists(Named("Cable 7")), kNoDifferences}))
        << "the opened calculation is compared with its own file";
}

TEST_F(StorageOpenTest, AMissingFileIsReportedAndNothingChanges) {
    EnterOneDieCalculated();
    // Two dies and a saved file give a state that differs from a fresh window in count, caption
    // and fields, so any reset by the failed open would show.
    ChooseDies(2);
    host.Click(*AdjForm().SaveButton);
    // A name that Windows-1252 cannot hold is shown with "?" in its place.
    for (const auto& [missing, shown] : {std::pair{Named("Missing"), Named("Missing")},
                                         std::pair{Named("\xD0\x96"), Named("?")}}) {
        AnswerErrorDialog("FILE NOT FOUND", shown + " not found");
        Open(missing);
        EXPECT_EQ(Fields(), OneDie());
        EXPECT_EQ(Values().DieCount, 2);
        EXPECT_EQ(Compact1().Caption(), kLong);
        // Looking for the file must not create it.
        EXPECT_FALSE(fs::exists(missing));
    }
}

TEST_F(StorageOpenTest, AFileOutsideTheFormatIsRejectedAndNothingChanges) {
    EnterOneDieCalculated();
    ChooseDies(2);
    host.Click(*AdjForm().SaveButton);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"nine lines", CalculationFile(3, Numbered("v", 8))},
        {"seven dies", CalculationFile(7, Numbered("v"))},
        {"text after the count", CalculationFile("NDIES: 3 dies", Numbered("v"))},
        {"no keyword", CalculationFile("DIES: 3", Numbered("v"))},
        {"no dies", CalculationFile(0, Numbered("v"))},
        {"an empty file", ""},
        {"a line too long",
         CalculationFile(3, Texts(kFields, std::string(core::kLongestLine + 1, 'v')))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LayFile(Named("Bad"), c.bytes);
        AnswerErrorDialog("ERROR OPENING FILE", "File does not meet required format");
        Open(Named("Bad"));
        EXPECT_EQ(Fields(), OneDie());
        EXPECT_EQ(Values().DieCount, 2);
        EXPECT_EQ(Compact1().Caption(), kLong);
        // An accepted count would reach the panel 250 after the open, so the check waits that long
        // before it concludes that nothing changed.
        host.Advance(250);
        ExpectDieCountShown(2);
        // The comparison before the dialog wrote this line. The rejected file adds none of its
        // own, and the calculation still goes with the working file.
        EXPECT_EQ(Log().back(), kNoDifferences);
    }
}

// --- Save Calc.

using StorageSaveTest = StorageTest;

TEST_F(StorageSaveTest, SaveCalcWritesTheWorkingFileWithoutAskingUnlessItIsEqual) {
    EnterOneDieCalculated();
    ChooseDies(2);
    host.Click(*AdjForm().SaveButton);
    EXPECT_EQ(FileBytes(Current()), CalculationFile(2, OneDie()));
    EXPECT_EQ(Log(), (Texts{FileExists(Current()), Different(Current())}));

    system.unwritable.insert(Current());  // a write would show an error box
    host.Click(*AdjForm().SaveButton);
    EXPECT_EQ(Log(), (Texts{FileExists(Current()), Different(Current()), FileExists(Current()),
                            kNoDifferences}));
    EXPECT_FALSE(App().Terminated());
}

TEST_F(StorageSaveTest, SaveCalcWritesNothingForAnEmptyWindow) {
    system.unwritable.insert(Current());
    host.Click(*AdjForm().SaveButton);
    EXPECT_EQ(FileBytes(Current()), "NDIES: 1\r\n");
    // With the file gone the comparison must report a difference, and still nothing may be
    // written, because the window is empty.
    fs::remove(Current());
    host.Click(*AdjForm().SaveButton);
    EXPECT_FALSE(fs::exists(Current()));
    // The first click gives two lines. The second gives one, as there was no file left to find.
    EXPECT_EQ(Log(), (Texts{FileExists(Current()), Different(Current()), Different(Current())}));
}

TEST_F(StorageSaveTest, SaveCalcOfANamedCalculationWritesItsOwnFile) {
    EnterOneDieCalculated();
    // Chosen before Save As, since a later change of the die count would put back the generic
    // caption and with it the working file.
    ChooseDies(2);
    SaveAs("Cable 7");
    TypeInto(Compact1().bd2, "9");
    host.Click(*AdjForm().SaveButton);
    EXPECT_EQ(FileBytes(Named("Cable 7")), CalculationFile(2, Fields()));
    EXPECT_EQ(FileBytes(Current()), "NDIES: 1\r\n");
    EXPECT_EQ(Log(), (Texts{Different(Named("Cable 7")), FileExists(Named("Cable 7")),
                            Different(Named("Cable 7"))}));
}

// --- Save As

struct SaveAsNameCase {
    const char* name;
    std::string typed;
    std::string file;     // in the data folder
    std::string caption;  // afterwards
    // Whether Save Calc. goes to the working file after this Save As and not to the file just
    // written.
    bool ownFileIsCurrent;
};

class StorageSaveAsNameTest : public StorageTest,
                              public ::testing::WithParamInterface<SaveAsNameCase> {};

TEST_P(StorageSaveAsNameTest, WritesTheNamedFileWithoutAQuestionAndRetitles) {
    const SaveAsNameCase& c = GetParam();
    EnterOneDieCalculated();
    host.WhenModal("SaveAsForm", [&](toolkit::Form&) {
        EXPECT_EQ(SaveAsForm().TitleEdit->Text(), "") << "the unnamed calculation offers no name";
        // Typed through the keyboard path and not set as in SaveAs(), so the blanks reach the
        // program as a user would enter them.
        TypeInto(SaveAsForm().TitleEdit, c.typed);
        host.Click(*SaveAsForm().SaveButton);
    });
    host.Click(*AdjForm().SaveAsButton);
    const std::string file = DataFolder() + c.file;
    EXPECT_EQ(FileBytes(file), CalculationFile(1, OneDie()));
    EXPECT_EQ(Compact1().Caption(), c.caption);
    // One line alone, as the file did not exist before and there was nothing to ask about.
    EXPECT_EQ(Log(), Texts{Different(file)});

    // The own file follows the caption.
    TypeInto(Compact1().bd2, "9");
    host.Click(*AdjForm().SaveButton);
    // Shows which file the program takes for the calculation's own: the edit must arrive in this
    // one, and the other must keep its earlier bytes.
    const std::string own = c.ownFileIsCurrent ? Current() : file;
    EXPECT_EQ(FileBytes(own), CalculationFile(1, Fields()));
    if (c.ownFileIsCurrent) {
        EXPECT_EQ(FileBytes(file), CalculationFile(1, OneDie()));
    } else {
        EXPECT_EQ(FileBytes(Current()), "NDIES: 1\r\n");
    }
}

// Blanks around the name are cut off, so three blanks leave an empty name, the file ".CRC" and an
// empty caption, which still counts as a name of its own. A caption that contains the brand word
// with its capital passes for a generic one, so later saves go to the working file. In small
// letters the word has no such effect.
const SaveAsNameCase kSaveAsNameCases[] = {
    {"PlainName", "Cable 7", "Cable 7.CRC", "Cable 7", false},
    {"BlanksAroundTheName", "  Cable 7   ", "Cable 7.CRC", "Cable 7", false},
    {"OnlyBlanks", "   ", ".CRC", "", false},
    {"NameWithTheBrandWord", "My Quorvanta", "My Quorvanta.CRC", "My Quorvanta", true},
    {"BrandWordInLowerCase", "my quorvanta", "my quorvanta.CRC", "my quorvanta", false},
};

INSTANTIATE_TEST_SUITE_P(Storage, StorageSaveAsNameTest, ::testing::ValuesIn(kSaveAsNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

using StorageSaveAsTest = StorageTest;

TEST_F(StorageSaveAsTest, TheDialogOffersTheTitleOfANamedCalculationOnly) {
    // Opens the dialog, checks the name it offers and cancels, so the calculation and its files
    // are the same after each check.
    const auto expectOffered = [&](const std::string& offered) {
        host.WhenModal("SaveAsForm", [&](toolkit::Form&) {
            EXPECT_EQ(SaveAsForm().TitleEdit->Text(), offered);
            host.Click(*SaveAsForm().CancelButton);
        });
        host.Click(*AdjForm().SaveAsButton);
    };
    EnterOneDieCalculated();
    SaveAs("Cable 7", "");
    expectOffered("Cable 7");
    // Changing the die count drops the title taken by Save As, and with it the name that the
    // dialog offers.
    ChooseDies(2);
    ASSERT_EQ(Compact1().Caption(), kLong);
    expectOffered("");
    LayFile(Named("Cable 9"), CalculationFile(1, OneDie()));
    // The calculation went back to the working file with its new count, and that file holds the
    // header alone, so Open asks first.
    AnswerQuestion(kChangedWording, false);
    Open(Named("Cable 9"));
    ASSERT_EQ(Compact1().Caption(), "Cable 9");
    expectOffered("Cable 9");
}

TEST_F(StorageSaveAsTest, CancelAndEscWriteNothing) {
    EnterOneDieCalculated();
    for (bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "Cancel");
        host.WhenModal("SaveAsForm", [&](toolkit::Form&) {
            TypeInto(SaveAsForm().TitleEdit, "Cable 7");
            if (esc) {
                host.PressKey(SaveAsForm(), keys::Escape);
            } else {
                host.Click(*SaveAsForm().CancelButton);
            }
        });
        host.Click(*AdjForm().SaveAsButton);
        EXPECT_FALSE(fs::exists(Named("Cable 7")));
        EXPECT_EQ(Compact1().Caption(), kShort);
        EXPECT_EQ(Log(), Texts{}) << "nothing is compared";
    }
}

TEST_F(StorageSaveAsTest, AnEqualFileIsNeitherWrittenNorTakenAsTitle) {
    EnterOneDieCalculated();
    // Laid with the same count and fields as the window. A different count alone would already
    // bring up the overwrite question.
    LayFile(Named("Cable 7"), CalculationFile(1, OneDie()));
    system.unwritable.insert(Named("Cable 7"));  // a write would show an error box
    SaveAs("Cable 7");
    EXPECT_EQ(Compact1().Caption(), kShort);
    EXPECT_EQ(Log(), (Texts{FileExists(Named("Cable 7")), kNoDifferences}));
}

TEST_F(StorageSaveAsTest, ADifferentFileIsOverwrittenOnlyWhenTheUserSaysSo) {
    EnterOneDieCalculated();
    const std::string earlier = CalculationFile(2, Numbered("v"));
    LayFile(Named("Cable 7"), earlier);

    // Cancel must leave both the file and the caption. The same Save As is then repeated with the
    // other answer.
    AnswerQuestion(kOverwriteWording, false);
    SaveAs("Cable 7");
    EXPECT_EQ(FileBytes(Named("Cable 7")), earlier);
    EXPECT_EQ(Compact1().Caption(), kShort);

    AnswerQuestion(kOverwriteWording, true);
    SaveAs("Cable 7");
    EXPECT_EQ(FileBytes(Named("Cable 7")), CalculationFile(1, OneDie()));
    EXPECT_EQ(Compact1().Caption(), "Cable 7");
    // Each of the two attempts compares again and logs its own pair.
    EXPECT_EQ(Log(), (Texts{FileExists(Named("Cable 7")), Different(Named("Cable 7")),
                            FileExists(Named("Cable 7")), Different(Named("Cable 7"))}));

    // The question has its own wording again at its next showing.
    TypeInto(Compact1().bd2, "9");
    // The texts for overwriting must be gone by now, as the close uses the same form. Discard then
    // ends the program and leaves the 9 out of the named file.
    AnswerQuestion(kChangedWording, false);
    host.PressKey(Compact1(), keys::Escape);
    ExpectEnded();
    EXPECT_EQ(FileBytes(Named("Cable 7")), CalculationFile(1, OneDie()));
}

TEST_F(StorageSaveAsTest, ADieCountAfterSaveAsPutsBackTheGenericCaptionAndTheWorkingFile) {
    EnterOneDieCalculated();
    SaveAs("Cable 7");
    ASSERT_EQ(Compact1().Caption(), "Cable 7");
    // A title from Save As does not survive this, unlike the title of an opened file, for which
    // KeepTitle is set.
    ChooseDies(2);
    EXPECT_EQ(Compact1().Caption(), kLong);
    host.Click(*AdjForm().SaveButton);
    // With the generic caption the calculation goes to the working file again, and the named file
    // keeps the version with one die.
    EXPECT_EQ(FileBytes(Current()), CalculationFile(2, OneDie()));
    EXPECT_EQ(FileBytes(Named("Cable 7")), CalculationFile(1, OneDie()));
}

// --- the calculation goes on behind the dialogs

class StorageDialogTimerTest : public StorageTest {
  protected:
    // Inputs without their results.
    void Uncalculated() {
        // Puts the window into a state that the timer has yet to work on. Results that turn up
        // afterwards cannot be left over from an earlier calculation.
        Compact1().bd1->SetText("10");
        Compact1().wd1->SetText("2.5");
        Compact1().n1->SetText("12");
        for (toolkit::Edit* result : {Compact1().cr1, Compact1().wa1, Compact1().ba1}) {
            result->Clear();
        }
    }
    void ExpectCalculationRuns() {
        // Checked before the clock moves, so the result below must have been worked out while the
        // dialog was open. The 400 leaves time for the next tick.
        EXPECT_EQ(Compact1().cr1->Text(), "");
        host.Advance(400);
        EXPECT_EQ(Compact1().cr1->Text(), " 0.750");
        EXPECT_EQ(Compact1().wa1->Text(), " 58.905");
        EXPECT_EQ(Compact1().ba1->Text(), " 78.540");
    }
};

TEST_F(StorageDialogTimerTest, TheResultsFollowTheInputsWhileEachDialogIsOpen) {
    {
        SCOPED_TRACE("Save As");
        Uncalculated();
        host.WhenModal("SaveAsForm", [&](toolkit::Form&) {
            ExpectCalculationRuns();
            host.Click(*SaveAsForm().CancelButton);
        });
        host.Click(*AdjForm().SaveAsButton);
    }
    {
        SCOPED_TRACE("the question, the open dialog and the error dialog of Open");
        Uncalculated();
        // One click on Open leads through three dialogs. Each of the first two ends by clearing
        // the results again, or the next would find them there already and prove nothing.
        AnswerQuestion(kChangedWording, false, [&] {
            ExpectCalculationRuns();
            Uncalculated();
        });
        AnswerOpenDialog(Named("Missing"), [&] {
            ExpectCalculationRuns();
            Uncalculated();
        });
        AnswerErrorDialog("FILE NOT FOUND", Named("Missing") + " not found",
                          [&] { ExpectCalculationRuns(); });
        host.Click(*AdjForm().OpenButton);
    }
    {
        SCOPED_TRACE("the overwrite question");
        // The file must differ from the window, otherwise Save As ends without the overwrite
        // question.
        LayFile(Named("Cable 7"), CalculationFile(1, Numbered("v")));
        Uncalculated();
        AnswerQuestion(kOverwriteWording, false, [&] { ExpectCalculationRuns(); });
        SaveAs("Cable 7");
    }
    {
        SCOPED_TRACE("the question at the close");
        Uncalculated();
        // The answer is Save so that the file shows whether the results worked out behind the
        // question were stored with the inputs.
        AnswerQuestion(kChangedWording, true, [&] { ExpectCalculationRuns(); });
        host.PressKey(Compact1(), keys::Escape);
        ExpectEnded();
        EXPECT_EQ(FileBytes(Current()), CalculationFile(1, OneDie()))
            << "the window is written as it stands after the answer";
    }
}

}  // namespace
