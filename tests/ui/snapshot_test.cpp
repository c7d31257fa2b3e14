// The snapshot of the calculation window: Print on the panel (the title, the picture, the
// clipboard and the paint program), the right button that asks for the viewer first, Ctrl+P
// in the calculation window (the picture only), and what a failed write leaves behind.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/ui/program_fixture.h"

namespace {

using testing_support::FakeSystem;
using testing_support::FileBytes;
using testing_support::ProgramTest;
using testing_support::WriteFileBytes;
using toolkit::MouseButton;
using toolkit::ShiftState;
namespace fs = std::filesystem;
namespace keys = toolkit::keys;

using Rendering = headless::HeadlessHost::Rendering;
using RenderedControl = headless::HeadlessHost::RenderedControl;
using Texts = std::vector<std::string>;

constexpr const char* kShortCaption = "CR Calcs. for Quorvanta";
constexpr const char* kLongCaption = "Cable Compacting Ratio Calculations for Quorvanta";
constexpr const char* kPaintFile = "Paint\r\n";
constexpr const char* kOtherFile = "Other\r\n";
constexpr const char* kEarlierClipboard = "on the clipboard before";
constexpr ShiftState kCtrl{.ctrl = true};
constexpr int kKeyP = 'P';
// CapLab is Arial Narrow 13 px: 7 px per character on the headless host.
constexpr int kTitleCharacterWidth = 7;
constexpr int kTitleMargin = 15;
constexpr int kTitleTop = 375;
constexpr int kClientHeight = 394;

const RenderedControl* FindControl(const Rendering& rendering, const std::string& name) {
    for (const RenderedControl& control : rendering.controls) {
        if (control.name == name) {
            return &control;
        }
    }
    return nullptr;
}

std::uint32_t U16(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) |
           (std::uint32_t{static_cast<unsigned char>(bytes[at + 1])} << 8);
}

std::uint32_t U32(const std::string& bytes, std::size_t at) {
    return U16(bytes, at) | (U16(bytes, at + 2) << 16);
}

// The fields of a BMP file's two headers that say what the picture is.
struct BmpHeader {
    std::uint32_t fileSize, pixelOffset, infoSize;
    std::int32_t width, height;
    std::uint32_t planes, bitsPerPixel;
};

std::optional<BmpHeader> ReadBmpHeader(const std::string& bytes) {
    if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0) {
        return std::nullopt;
    }
    return BmpHeader{U32(bytes, 2),
                     U32(bytes, 10),
                     U32(bytes, 14),
                     static_cast<std::int32_t>(U32(bytes, 18)),
                     static_cast<std::int32_t>(U32(bytes, 22)),
                     U16(bytes, 26),
                     U16(bytes, 28)};
}

// The program on a fresh data folder, its panel placed: the calculation is the unnamed one.
class SnapshotTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SettleStart();
        ASSERT_EQ(Compact1().Caption(), kShortCaption);
    }

    std::string SnapshotFile() const { return DataFolder() + "VIZeva.BMP"; }
    std::string ChoiceFile() const { return DataFolder() + "BMPOpen"; }
    // The programs started, each with the way its window shows.
    Texts StartedPrograms() const {
        Texts started;
        for (const FakeSystem::Started& program : system.started) {
            started.push_back(program.commandLine + (program.show == os::ShowState::Normal
                                                         ? " [normal]"
                                                         : " [minimised]"));
        }
        return started;
    }
    std::string Paint() const { return "MSPaint " + SnapshotFile() + " [normal]"; }
    // Every snapshot draws the client area once.
    std::size_t Snapshots() const { return host.Renderings().size(); }
    void ClickPrint() { host.Click(*AdjForm().PrintButton); }
    void CtrlP() { host.PressKey(Compact1(), kKeyP, kCtrl); }

    // The title dialog's next showing; `user` acts inside it and must leave it closed. Every
    // showing opens on an empty field, whatever the last snapshot left in it.
    void WhenTitleAsked(std::function<void()> user) {
        host.WhenModal("TitleForm", [this, user](toolkit::Form&) {
            EXPECT_EQ(TitleForm().TitleEdit->Text(), "") << "the field is cleared at each showing";
            EXPECT_EQ(App().ActiveForm(), &TitleForm());
            user();
        });
    }
    // The title dialog's next showing, answered with a title and Continue.
    void AnswerTitle(const std::string& title) {
        WhenTitleAsked([this, title] {
            TypeTitle(title);
            host.Click(*TitleForm().ContinueButton);
        });
    }
    void TypeTitle(const std::string& title) {
        if (!title.empty()) {
            host.Type(App(), title);
        }
    }
    // A key that closes a dialog when it is released.
    void Released(toolkit::Form& dialog, int key) {
        host.KeyDown(dialog, key);
        EXPECT_TRUE(dialog.Modal()) << "the dialog closes when the key is released";
        host.KeyUp(dialog, key);
    }

    // The picture is the calculation window's client area with the title at its bottom right.
    void ExpectTitleInPicture(const Rendering& picture, const std::string& title) {
        EXPECT_EQ(picture.form, "Compact1");
        EXPECT_EQ(picture.width, Compact1().ClientWidth());
        EXPECT_EQ(picture.height, kClientHeight);
        const RenderedControl* capLab = FindControl(picture, "CapLab");
        if (title.empty()) {
            if (capLab) {
                EXPECT_EQ(capLab->text, "") << "no title in the picture";
            }
            return;
        }
        ASSERT_NE(capLab, nullptr) << "the title is not in the picture";
        const int width = kTitleCharacterWidth * static_cast<int>(title.size());
        EXPECT_EQ(capLab->text, title);
        EXPECT_EQ(capLab->bounds.width, width);
        EXPECT_EQ(capLab->bounds.left, Compact1().Width() - width - kTitleMargin);
        EXPECT_EQ(capLab->bounds.top, kTitleTop);
    }
    void ExpectTitleInLastPicture(const std::string& title) {
        ASSERT_FALSE(host.Renderings().empty());
        ExpectTitleInPicture(host.Renderings().back(), title);
    }

    // After a full snapshot: the title stands in the title dialog's field, all of it selected,
    // and the label is empty again.
    void ExpectTitleHandedOn(const std::string& title) {
        const toolkit::Edit& field = *TitleForm().TitleEdit;
        EXPECT_EQ(field.Text(), title);
        EXPECT_EQ(field.SelStart(), 0);
        EXPECT_EQ(field.SelLength(), static_cast<int>(title.size()));
        EXPECT_EQ(Compact1().CapLab->Caption(), "");
    }

    // The snapshot file is a BMP file of the client area, of `bits` per pixel, and nothing else.
    void ExpectSnapshotFile(std::uint32_t bits) {
        const std::string bytes = FileBytes(SnapshotFile());
        const std::optional<BmpHeader> header = ReadBmpHeader(bytes);
        ASSERT_TRUE(header) << "no BMP file at " << SnapshotFile();
        EXPECT_EQ(header->fileSize, bytes.size());
        EXPECT_EQ(header->infoSize, 40u);
        EXPECT_EQ(header->width, Compact1().ClientWidth());
        EXPECT_EQ(header->height, kClientHeight) << "rows from the bottom up";
        EXPECT_EQ(header->planes, 1u);
        EXPECT_EQ(header->bitsPerPixel, bits);
        const std::size_t rowBytes = (static_cast<std::size_t>(header->width) * bits + 31) / 32 * 4;
        EXPECT_EQ(header->pixelOffset + rowBytes * kClientHeight, bytes.size())
            << "the rows end the file";
    }
};

// --- Print on the panel

TEST_F(SnapshotTest, ANamedCalculationIsTitledWithItsCaptionWithoutAskingAndOpensInPaint) {
    host.SetClipboardText(kEarlierClipboard);
    // The brand word marks the unnamed calculation only as it is written, capital first.
    for (const char* caption : {"Cable 7", "Notes on quorvanta", "QUORVANTA 95"}) {
        SCOPED_TRACE(caption);
        Compact1().SetCaption(caption);
        system.started.clear();
        const std::size_t before = Snapshots();
        ClickPrint();
        ASSERT_EQ(Snapshots(), before + 1);
        ExpectTitleInLastPicture(caption);
        ExpectSnapshotFile(24);
        ExpectTitleHandedOn(caption);
        EXPECT_EQ(host.Clipboard(), caption);
        EXPECT_EQ(StartedPrograms(), Texts{Paint()});
        EXPECT_EQ(Compact1().Caption(), caption);
    }
}

TEST_F(SnapshotTest, AfterSaveAsThePictureIsTitledWithTheSavedName) {
    // Save As writes only a calculation that differs from the working one.
    TypeInto(Compact1().bd1, "10");
    TypeInto(Compact1().wd1, "2.5");
    TypeInto(Compact1().n1, "12");
    Tick();
    host.WhenModal("SaveAsForm", [this](toolkit::Form&) {
        SaveAsForm().TitleEdit->SetText("Cable 7");
        host.Click(*SaveAsForm().SaveButton);
    });
    host.Click(*AdjForm().SaveAsButton);
    ASSERT_EQ(Compact1().Caption(), "Cable 7");
    ClickPrint();
    ExpectTitleInLastPicture("Cable 7");
    EXPECT_EQ(host.Clipboard(), "Cable 7");
}

// The diameter sign, one character in Windows-1252.
const std::string kDiameter = "\xD8";

enum class Closing { Continue, RefusedThenEnter, Esc, CloseBox };

struct TitleCase {
    const char* what;
    std::string typed;
    Closing closing;
};

const TitleCase kTitleCases[] = {
    {"a title, Continue", "Cable 7", Closing::Continue},
    {"the special characters, Continue", kDiameter + "2.5 Cu", Closing::Continue},
    {"nothing typed, Continue", "", Closing::Continue},
    {"a character Continue refuses, then Enter", "Cable #7", Closing::RefusedThenEnter},
    {"a character Continue refuses, Esc", "50% Cu", Closing::Esc},
    {"a character Continue refuses, the close box", "A/B", Closing::CloseBox},
    {"nothing typed, Esc", "", Closing::Esc},
    {"a title after an empty one, the close box", "Cable 8", Closing::CloseBox},
};

// One program runs the cases in turn, so each showing follows a snapshot that left a title in
// the field and, mostly, on the clipboard.
TEST_F(SnapshotTest, TheUnnamedCalculationTakesWhateverTheTitleDialogHoldsWhenItCloses) {
    host.SetClipboardText(kEarlierClipboard);
    std::string clipboard = kEarlierClipboard;
    for (const TitleCase& c : kTitleCases) {
        SCOPED_TRACE(c.what);
        WhenTitleAsked([this, &c] {
            TypeTitle(c.typed);
            ui::TTitleForm& dialog = TitleForm();
            switch (c.closing) {
                case Closing::Continue:
                    host.Click(*dialog.ContinueButton);
                    break;
                case Closing::RefusedThenEnter:
                    host.Click(*dialog.ContinueButton);
                    EXPECT_TRUE(dialog.Modal()) << "Continue refuses the title";
                    Released(dialog, keys::Enter);
                    break;
                case Closing::Esc:
                    Released(dialog, keys::Escape);
                    break;
                case Closing::CloseBox:
                    host.RequestClose(dialog);
                    break;
            }
            EXPECT_FALSE(dialog.Modal());
        });
        system.started.clear();
        const std::size_t before = Snapshots();
        ClickPrint();
        ASSERT_EQ(Snapshots(), before + 1);
        ExpectTitleInLastPicture(c.typed);
        ExpectSnapshotFile(24);
        ExpectTitleHandedOn(c.typed);
        if (!c.typed.empty()) {
            clipboard = c.typed;
        }
        EXPECT_EQ(host.Clipboard(), clipboard) << "an empty title leaves the clipboard alone";
        EXPECT_EQ(StartedPrograms(), Texts{Paint()});
        EXPECT_EQ(Compact1().Caption(), kShortCaption) << "a title does not name the calculation";
    }
}

TEST_F(SnapshotTest, TheCaptionOfTwoToFiveDiesIsUnnamedToo) {
    host.Click(*AdjForm().RadioButton2);
    ASSERT_EQ(Compact1().Caption(), kLongCaption);
    AnswerTitle("Cable 7");
    ClickPrint();
    ExpectTitleInLastPicture("Cable 7");
    EXPECT_EQ(host.Clipboard(), "Cable 7");
}

// A title placed near the right edge of a one-die window lies where choosing one die hides
// the labels of the column beyond it; the next title must show all the same.
TEST_F(SnapshotTest, TheTitleIsInThePictureAfterTheDieCountChangedAndChangedBack) {
    AnswerTitle("A1");
    ClickPrint();
    ExpectTitleInLastPicture("A1");
    host.Click(*AdjForm().RadioButton2);
    host.Click(*AdjForm().RadioButton1);
    ASSERT_EQ(Compact1().Caption(), kShortCaption);
    // The empty label, left where the last title ended, lies in the band of hidden labels.
    ASSERT_FALSE(Compact1().CapLab->Visible());
    AnswerTitle("Cable 7");
    ClickPrint();
    ExpectTitleInLastPicture("Cable 7");
}

TEST_F(SnapshotTest, EveryWayOfPressingPrintMakesExactlyOneSnapshot) {
    const std::vector<std::pair<const char*, std::function<void()>>> presses = {
        {"a left click", [this] { ClickPrint(); }},
        {"Alt+P on the panel", [this] { host.PressKey(AdjForm(), kKeyP, {.alt = true}); }},
        {"Space on the focused button",
         [this] {
             AdjForm().SetActiveControl(AdjForm().PrintButton);
             host.PressKey(AdjForm(), keys::Space);
         }},
        {"Enter on the focused button",
         [this] {
             AdjForm().SetActiveControl(AdjForm().PrintButton);
             host.PressKey(AdjForm(), keys::Enter);
         }},
    };
    // No answer is given for the viewer dialog: a showing of it fails the test.
    for (const auto& [what, press] : presses) {
        SCOPED_TRACE(what);
        int asked = 0;
        WhenTitleAsked([this, &asked] {
            ++asked;
            TypeTitle("Cable 7");
            host.Click(*TitleForm().ContinueButton);
        });
        Compact1().SetCaption(kShortCaption);
        system.started.clear();
        std::size_t before = Snapshots();
        press();
        EXPECT_EQ(asked, 1);
        ASSERT_EQ(Snapshots(), before + 1);
        ExpectTitleInLastPicture("Cable 7");
        EXPECT_EQ(StartedPrograms(), Texts{Paint()});

        Compact1().SetCaption("Cable 8");
        system.started.clear();
        before = Snapshots();
        press();
        ASSERT_EQ(Snapshots(), before + 1);
        ExpectTitleInLastPicture("Cable 8");
        EXPECT_EQ(StartedPrograms(), Texts{Paint()});
    }
}

// The show state follows the command line alone: ".BAT" anywhere in it, also in a folder's
// name, asks for a minimised start (which Linux programs cannot be given anyway).
TEST_F(SnapshotTest, ThePaintProgramIsAskedToStartMinimisedFromAFolderNamedWithBat) {
    const std::string dataFolder = folder.Path() + "J.BATES/Quorvanta/";
    fs::create_directories(folder.Path() + "J.BATES");
    program.reset();
    program = std::make_unique<app::Program>(host, system, dataFolder);
    program->Run();
    SettleStart();
    Compact1().SetCaption("Cable 7");
    system.started.clear();
    ClickPrint();
    ASSERT_TRUE(fs::exists(dataFolder + "VIZeva.BMP"));
    EXPECT_EQ(StartedPrograms(), Texts{"MSPaint " + dataFolder + "VIZeva.BMP [minimised]"});
}

TEST_F(SnapshotTest, TheMiddleButtonDoesNothing) {
    Compact1().SetCaption("Cable 7");
    host.Release(*AdjForm().PrintButton, MouseButton::Middle);
    host.Click(*AdjForm().PrintButton, MouseButton::Middle);
    EXPECT_EQ(Snapshots(), 0u);
    EXPECT_FALSE(fs::exists(SnapshotFile()));
    EXPECT_EQ(host.Clipboard(), "");
    EXPECT_TRUE(system.started.empty());
}

// --- the right button over Print

struct RightCase {
    const char* what;
    bool click;  // a whole click, or the release alone
    bool paint;  // the choice made in the viewer dialog
    const char* caption;
};

const RightCase kRightCases[] = {
    {"release, Other, unnamed", false, false, kShortCaption},
    {"click, Paint, unnamed", true, true, kShortCaption},
    {"release, Paint, named", false, true, "Cable 7"},
    {"click, Other, named", true, false, "Cable 8"},
};

TEST_F(SnapshotTest, TheRightButtonAsksForTheViewerThenMakesTheFullSnapshot) {
    for (const RightCase& c : kRightCases) {
        SCOPED_TRACE(c.what);
        const bool unnamed = std::string(c.caption) == kShortCaption;
        const std::string title = unnamed ? "Cable 9" : c.caption;
        const char* choiceFile = c.paint ? kPaintFile : kOtherFile;
        // The dialog shows the other choice first, so the one made here is seen to count.
        WriteFileBytes(ChoiceFile(), c.paint ? kOtherFile : kPaintFile);
        fs::remove(SnapshotFile());
        Compact1().SetCaption(c.caption);
        system.started.clear();
        const std::size_t before = Snapshots();
        std::vector<std::string> events;
        host.WhenModal("BitmapOpenSelectForm", [&, this](toolkit::Form& dialog) {
            events.push_back("viewer");
            EXPECT_EQ(Snapshots(), before) << "nothing drawn before the viewer is chosen";
            ui::TBitmapOpenSelectForm& viewer = BitmapOpenSelectForm();
            EXPECT_EQ(viewer.PaintButton->Checked(), !c.paint);
            host.Click(c.paint ? *viewer.PaintButton : *viewer.OtherButton);
            Released(dialog, keys::Escape);
        });
        if (unnamed) {
            WhenTitleAsked([&, this] {
                events.push_back("title");
                EXPECT_EQ(FileBytes(ChoiceFile()), choiceFile) << "written when the dialog closed";
                EXPECT_EQ(Values().UsePaintViewer, c.paint);
                EXPECT_EQ(Snapshots(), before);
                EXPECT_FALSE(fs::exists(SnapshotFile())) << "the file follows the title";
                TypeTitle(title);
                host.Click(*TitleForm().ContinueButton);
            });
        }
        if (c.click) {
            host.Click(*AdjForm().PrintButton, MouseButton::Right);
        } else {
            host.Release(*AdjForm().PrintButton, MouseButton::Right);
        }
        const std::vector<std::string> expectedEvents =
            unnamed ? std::vector<std::string>{"viewer", "title"}
                    : std::vector<std::string>{"viewer"};
        EXPECT_EQ(events, expectedEvents);
        ASSERT_EQ(Snapshots(), before + 1);
        ExpectTitleInLastPicture(title);
        ExpectSnapshotFile(24);
        ExpectTitleHandedOn(title);
        EXPECT_EQ(host.Clipboard(), title);
        EXPECT_EQ(StartedPrograms(), c.paint ? Texts{Paint()} : Texts{});
        EXPECT_EQ(FileBytes(ChoiceFile()), choiceFile);

        // A later left click keeps the choice and does not ask for the viewer again.
        if (unnamed) {
            AnswerTitle(title);
        }
        system.started.clear();
        ClickPrint();
        EXPECT_EQ(Snapshots(), before + 2);
        EXPECT_EQ(StartedPrograms(), c.paint ? Texts{Paint()} : Texts{});
        EXPECT_EQ(Values().UsePaintViewer, c.paint);
        EXPECT_EQ(FileBytes(ChoiceFile()), choiceFile);
    }
}

TEST_F(SnapshotTest, TheCalculationGoesOnWhileTheViewerAndTitleDialogsAreOpen) {
    Compact1().bd1->SetText("10");
    Compact1().wd1->SetText("2.5");
    Compact1().n1->SetText("12");
    host.WhenModal("BitmapOpenSelectForm", [this](toolkit::Form& dialog) {
        Tick();
        EXPECT_EQ(Compact1().cr1->Text(), " 0.750");
        Released(dialog, keys::Escape);
    });
    WhenTitleAsked([this] {
        Compact1().n1->SetText("6");
        Tick();
        EXPECT_EQ(Compact1().cr1->Text(), " 0.375");
        TypeTitle("Cable 7");
        host.Click(*TitleForm().ContinueButton);
    });
    host.Release(*AdjForm().PrintButton, MouseButton::Right);
    ASSERT_EQ(Snapshots(), 1u);
    const RenderedControl* ratio = FindControl(host.Renderings().back(), "cr1");
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(ratio->text, " 0.375") << "the picture shows the window as it stands";
}

// --- Ctrl+P in the calculation window

struct KeyCase {
    const char* what;
    const char* caption;
    toolkit::Edit* ui::TCompact1::*focus;  // none: no field has the focus
};

const KeyCase kKeyCases[] = {
    {"unnamed, in the first bore", kShortCaption, &ui::TCompact1::bd1},
    {"named, in the first wire count", "Cable 7", &ui::TCompact1::n1},
    {"named, in the first wire diameter", "Cable 8", &ui::TCompact1::wd1},
    {"unnamed, no field focused", kShortCaption, nullptr},
    {"named, no field focused", "Cable 9", nullptr},
};

// No answer is given for any dialog: a showing of one fails the test.
TEST_F(SnapshotTest, CtrlPWritesThePictureOnlyTitledWithTheNameOfANamedCalculation) {
    host.SetClipboardText(kEarlierClipboard);
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.what);
        const bool unnamed = std::string(c.caption) == kShortCaption;
        Compact1().SetCaption(c.caption);
        Compact1().SetActiveControl(c.focus ? Compact1().*c.focus : nullptr);
        fs::remove(SnapshotFile());
        const std::size_t before = Snapshots();
        CtrlP();
        ASSERT_EQ(Snapshots(), before + 1);
        ExpectTitleInLastPicture(unnamed ? "" : c.caption);
        ExpectSnapshotFile(24);
        EXPECT_EQ(Compact1().CapLab->Caption(), "");
        EXPECT_EQ(host.Clipboard(), kEarlierClipboard);
        EXPECT_TRUE(system.started.empty());
        EXPECT_EQ(Compact1().Caption(), c.caption);
    }
}

TEST_F(SnapshotTest, PWithoutCtrlOrWithShiftOrAltBesideItDoesNothing) {
    const std::pair<const char*, ShiftState> shifts[] = {
        {"Ctrl+Shift", {.shift = true, .ctrl = true}},
        {"Ctrl+Alt", {.ctrl = true, .alt = true}},
        {"Ctrl+Shift+Alt", {.shift = true, .ctrl = true, .alt = true}},
        {"P alone", {}},
        {"Shift", {.shift = true}},
    };
    Compact1().SetCaption("Cable 7");
    for (const auto& [what, shift] : shifts) {
        SCOPED_TRACE(what);
        host.PressKey(Compact1(), kKeyP, shift);
        EXPECT_EQ(Snapshots(), 0u);
        EXPECT_FALSE(fs::exists(SnapshotFile()));
        EXPECT_EQ(Compact1().CapLab->Caption(), "");
    }
}

TEST_F(SnapshotTest, HoldingCtrlPMakesOneSnapshotPerRepeatedKeyPress) {
    Compact1().SetCaption("Cable 7");
    for (int press = 1; press <= 3; ++press) {
        host.KeyDown(Compact1(), kKeyP, kCtrl);
        EXPECT_EQ(Snapshots(), static_cast<std::size_t>(press));
        ExpectTitleInLastPicture("Cable 7");
        EXPECT_EQ(Compact1().CapLab->Caption(), "");
    }
    host.KeyUp(Compact1(), kKeyP, kCtrl);
    EXPECT_EQ(Snapshots(), 3u);
    ExpectSnapshotFile(24);
}

// --- the file

TEST_F(SnapshotTest, TheFileReplacesAnEarlierOneWholeAtTheDepthOfTheDisplay) {
    Compact1().SetCaption("Cable 7");
    // Longer than any picture of the window, so a tail of it would show.
    WriteFileBytes(SnapshotFile(), std::string(4'000'000, 'x'));
    const std::pair<int, std::uint32_t> depths[] = {{0, 24}, {8, 8}, {16, 16}, {24, 24}, {32, 32}};
    for (const auto& [depth, bits] : depths) {
        SCOPED_TRACE("display depth " + std::to_string(depth));
        host.SetDisplayDepth(depth);
        CtrlP();
        ExpectSnapshotFile(bits);
    }
}

enum class Trigger { Print, CtrlP };
enum class Failure { UnwritableFile, MissingFolder };

struct FailureCase {
    const char* what;
    Trigger trigger;
    Failure failure;
    const char* caption;
    std::string label;  // what the label keeps: the title typed, or the caption
};

const FailureCase kFailureCases[] = {
    {"Print, named, unwritable file", Trigger::Print, Failure::UnwritableFile, "Cable 7",
     "Cable 7"},
    {"Print, unnamed, unwritable file", Trigger::Print, Failure::UnwritableFile, kShortCaption,
     "T1"},
    {"Print, unnamed, missing folder", Trigger::Print, Failure::MissingFolder, kShortCaption, "T2"},
    {"Print, named, missing folder", Trigger::Print, Failure::MissingFolder, "Cable 8", "Cable 8"},
    {"Ctrl+P, named, unwritable file", Trigger::CtrlP, Failure::UnwritableFile, "Cable 9",
     "Cable 9"},
    {"Ctrl+P, named, missing folder", Trigger::CtrlP, Failure::MissingFolder, "Cable 10",
     "Cable 10"},
    {"Ctrl+P, unnamed, unwritable file", Trigger::CtrlP, Failure::UnwritableFile, kShortCaption,
     ""},
};

// Each case runs in a program of its own: the label keeps what the failed snapshot put there.
TEST_F(SnapshotTest, AFailedWriteIsReportedAndLeavesTheTitleOnTheLabelAndStartsNothing) {
    const std::string earlier = "an earlier snapshot";
    for (const FailureCase& c : kFailureCases) {
        SCOPED_TRACE(c.what);
        system.unwritable.clear();
        program.reset();
        Start();
        SettleStart();
        Compact1().SetCaption(c.caption);
        host.SetClipboardText(kEarlierClipboard);
        system.started.clear();
        if (c.failure == Failure::UnwritableFile) {
            WriteFileBytes(SnapshotFile(), earlier);
            system.unwritable.insert(SnapshotFile());
        } else {
            fs::remove_all(DataFolder());
        }
        const std::size_t errorsBefore = host.ErrorBoxes().size();
        if (c.trigger == Trigger::Print) {
            if (std::string(c.caption) == kShortCaption) {
                AnswerTitle(c.label);
            }
            ClickPrint();
        } else {
            CtrlP();
        }
        ++expectedErrorBoxes;
        ASSERT_EQ(host.ErrorBoxes().size(), errorsBefore + 1);
        EXPECT_EQ(host.ErrorBoxes().back(),
                  "Compacting Ratio: Cannot create file " + SnapshotFile() + ".");
        EXPECT_EQ(Compact1().CapLab->Caption(), c.label);
        EXPECT_EQ(host.Clipboard(), kEarlierClipboard);
        EXPECT_TRUE(system.started.empty());
        if (c.failure == Failure::UnwritableFile) {
            EXPECT_EQ(FileBytes(SnapshotFile()), earlier);
        } else {
            EXPECT_FALSE(fs::exists(SnapshotFile()));
        }
    }
}

}  // namespace
