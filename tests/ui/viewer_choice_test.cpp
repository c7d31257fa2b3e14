// The choice of the program that opens a snapshot: its file, read when the calculation window
// first activates, and the dialog that shows the choice, changes it and writes it back.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "tests/ui/program_fixture.h"

namespace {

using testing_support::FileBytes;
using testing_support::ProgramTest;
using testing_support::UnstartedProgramTest;
using testing_support::WriteFileBytes;
namespace keys = toolkit::keys;

// The exact bytes a closing dialog writes, CR LF included. Reading is looser than writing: at the
// start "Paint" with no line end also counts as Paint and is left as it is.
constexpr const char* kPaintFile = "Paint\r\n";
constexpr const char* kOtherFile = "Other\r\n";

// Lays the choice file as a user or an earlier run left it; none at all when `bytes` is empty.
void LayChoiceFile(const std::string& path, const std::optional<std::string>& bytes) {
    // Removing a file that is not there is no error, so the first row may come without one. An
    // empty string is still a value here and leaves a file of zero bytes, which is a different
    // case from no file.
    std::filesystem::remove(path);
    if (bytes) {
        WriteFileBytes(path, *bytes);
    }
}

// The program is not yet running when a test body begins, so the file can be laid before Start()
// reads it.
class ViewerChoiceAtStartTest : public UnstartedProgramTest {
  protected:
    std::string ChoiceFile() const { return DataFolder() + "BMPOpen"; }
};

// One start of the program: the file found, the choice expected in UsePaintViewer and the bytes
// expected afterwards. A row must give `before` or `after`, as the test falls back on `before`
// when `after` is none.
struct StartCase {
    const char* what;
    std::optional<std::string> before;  // none: no file
    bool paint;
    std::optional<std::string> after;  // none: the file is left as it was
};

// The first line, up to a CR or LF, must be exactly "Paint", case and blanks included. No file and
// an empty file also mean Paint, but then the file is written. An empty first line is not the same
// as an empty file: "\r\nPaint\r\n" gives Other, and the file is cut down to "Other\r\n".
const StartCase kStartCases[] = {
    {"no file", std::nullopt, true, kPaintFile},
    {"an empty file", "", true, kPaintFile},
    {"Paint", "Paint\r\n", true, std::nullopt},
    {"Paint without a line end", "Paint", true, std::nullopt},
    {"Paint ending in a line feed", "Paint\n", true, std::nullopt},
    {"Paint and further lines", "Paint\r\nsecond\nthird\r\n\r\nlast", true, std::nullopt},
    {"small letters", "paint\r\n", false, kOtherFile},
    {"capitals", "PAINT\r\n", false, kOtherFile},
    {"a trailing blank", "Paint \r\n", false, kOtherFile},
    {"a leading blank", " Paint\r\n", false, kOtherFile},
    {"Other", "Other\r\n", false, kOtherFile},
    {"Other and Paint below it", "Other\r\nPaint\r\n", false, kOtherFile},
    {"an unknown word", "Viewer", false, kOtherFile},
    {"a leading line break", "\r\nPaint\r\n", false, kOtherFile},
    {"a leading line feed", "\nPaint", false, kOtherFile},
};

TEST_F(ViewerChoiceAtStartTest, TheFirstLineOfTheFileDecidesAndOnlyPaintLeavesItUntouched) {
    // The folder has to exist before a file can be laid in it ahead of Start(). The "no file" row
    // therefore covers a folder that lacks only the file.
    std::filesystem::create_directories(DataFolder());
    for (const StartCase& c : kStartCases) {
        SCOPED_TRACE(c.what);
        LayChoiceFile(ChoiceFile(), c.before);
        // A file to be left alone is also one that cannot be written: any write shows.
        if (!c.after) {
            system.unwritable.insert(ChoiceFile());
        }
        // Error boxes add up over the rows, so each row compares with the count before its own
        // start. A write to an unwritable file would raise one.
        const size_t errorsBefore = host.ErrorBoxes().size();
        Start();
        EXPECT_EQ(Values().UsePaintViewer, c.paint);
        EXPECT_EQ(FileBytes(ChoiceFile()), c.after ? *c.after : *c.before);
        EXPECT_EQ(host.ErrorBoxes().size(), errorsBefore);
        // Later rows expect the file to be rewritten, so the block must not outlive its row.
        system.unwritable.clear();
    }
}

using ViewerChoiceTest = ProgramTest;

// Unlike the tests above, the program has already started when this body begins, with no data
// folder laid beforehand.
TEST_F(ViewerChoiceTest, TheFileIsWrittenInTheNewDataFolderAndReadOnlyAtTheFirstActivation) {
    const std::string file = DataFolder() + "BMPOpen";
    EXPECT_EQ(FileBytes(file), kPaintFile) << "the first run makes the folder and the file";
    EXPECT_TRUE(Values().UsePaintViewer);
    SettleStart();
    // The calculation window must not be the active one yet, or activating it below would prove
    // nothing.
    ASSERT_EQ(App().ActiveForm(), &AdjForm());
    // These bytes would betray a second reading twice over: UsePaintViewer would turn false and
    // the file would shrink to "Other\r\n".
    WriteFileBytes(file, "Other\r\nmore");
    App().Activate(Compact1());
    ASSERT_EQ(App().ActiveForm(), &Compact1());
    EXPECT_TRUE(Values().UsePaintViewer);
    EXPECT_EQ(FileBytes(file), "Other\r\nmore");
}

class ViewerDialogTest : public ProgramTest {
  protected:
    // The base class starts the program first; only then can the start be settled, so that each
    // test opens the dialog from a program at rest.
    void SetUp() override {
        ProgramTest::SetUp();
        SettleStart();
    }
    ui::TBitmapOpenSelectForm& Dialog() { return BitmapOpenSelectForm(); }
    std::string ChoiceFile() const { return DataFolder() + "BMPOpen"; }
    // Shows the dialog; `user` acts inside it and must leave it closed.
    void Show(const std::function<void()>& user) {
        // The action is registered before ShowModal, because it has to run while that call is
        // still under way. Once ShowModal returns, the dialog is closed and its write has been
        // tried.
        host.WhenModal("BitmapOpenSelectForm", [user](toolkit::Form&) { user(); });
        Dialog().ShowModal();
    }
    // Esc, which closes the dialog when it is released.
    void EscReleased() {
        // Press and release are sent apart to pin down which of them closes the dialog; it must
        // still be modal in between.
        host.KeyDown(Dialog(), keys::Escape);
        EXPECT_TRUE(Dialog().Modal()) << "it closes when Esc is released";
        host.KeyUp(Dialog(), keys::Escape);
    }
};

TEST_F(ViewerDialogTest, IsLaidOutAsDesigned) {
    ui::TBitmapOpenSelectForm& d = Dialog();
    EXPECT_EQ(d.Caption(), "Print Using This Program");
    EXPECT_EQ(d.Left(), 377);
    EXPECT_EQ(d.Top(), 212);
    EXPECT_EQ(d.ClientWidth(), 369);
    EXPECT_EQ(d.ClientHeight(), 108);
    EXPECT_TRUE(d.CloseBox);
    EXPECT_TRUE(d.KeyPreview);
    EXPECT_EQ(d.PaintButton->Caption(), "Paint Program (Runs Automatically)");
    EXPECT_EQ(d.PaintButton->Left(), 25);
    EXPECT_EQ(d.PaintButton->Top(), 28);
    EXPECT_TRUE(d.PaintButton->TabStop());
    EXPECT_EQ(d.PaintButton->TabOrder(), 0);
    EXPECT_EQ(d.OtherButton->Caption(), "Your Own Choice of Default Program (Does NOT");
    EXPECT_EQ(d.OtherButton->Left(), 25);
    EXPECT_EQ(d.OtherButton->Top(), 60);
    EXPECT_TRUE(d.OtherButton->TabStop());
    EXPECT_EQ(d.OtherButton->TabOrder(), 1);
    EXPECT_EQ(d.Label1->Caption(), "Run Automatically)");
    EXPECT_EQ(d.Label1->Left(), 222);
    EXPECT_EQ(d.Label1->Top(), 80);
    // The checked button and the focus are looked at while the dialog is showing. No file is laid
    // here, so the choice is the Paint that the first run wrote.
    Show([&] {
        EXPECT_TRUE(d.PaintButton->Checked());
        EXPECT_EQ(d.ActiveControl(), d.PaintButton);
        EscReleased();
    });
}

// Closing writes the plain form of the choice even if the user touched nothing:
// "Paint\r\nmore\r\n" becomes "Paint\r\n" and "Viewer\r\n" becomes "Other\r\n". The start, by
// contrast, leaves a file with further lines after Paint alone.
TEST_F(ViewerDialogTest, EachShowingReadsTheFileAgainAndClosingWritesTheShownChoice) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        bool paint;
    };
    // Paint and Other take turns, so a choice left over from the showing before shows.
    const Case cases[] = {
        {"Other", "Other\r\n", false},
        {"Paint and further lines", "Paint\r\nmore\r\n", true},
        {"an unknown word", "Viewer\r\n", false},
        {"an empty file", "", true},
        {"a leading line break", "\r\nPaint", false},
        {"no file", std::nullopt, true},
        {"small letters", "paint", false},
        {"Paint", "Paint\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayChoiceFile(ChoiceFile(), c.file);
        Show([&] {
            EXPECT_EQ(Dialog().PaintButton->Checked(), c.paint);
            EXPECT_EQ(Dialog().OtherButton->Checked(), !c.paint);
            // The program's value follows the file as soon as the dialog shows, not only when it
            // closes.
            EXPECT_EQ(Values().UsePaintViewer, c.paint);
            EscReleased();
        });
        EXPECT_EQ(Values().UsePaintViewer, c.paint);
        EXPECT_EQ(FileBytes(ChoiceFile()), c.paint ? kPaintFile : kOtherFile);
    }
}

// One way of choosing inside the open dialog: `shownPaint` is the choice laid in the file
// beforehand, `paint` the one expected after closing. `choose` must leave the dialog open, since
// the tests close it themselves.
struct Choosing {
    const char* how;
    bool shownPaint;
    std::function<void(headless::HeadlessHost&, ui::TBitmapOpenSelectForm&)> choose;
    bool paint;
};

std::vector<Choosing> Choices() {
    using Host = headless::HeadlessHost;
    using Dialog = ui::TBitmapOpenSelectForm;
    return {
        {"a click on Other", true, [](Host& h, Dialog& d) { h.Click(*d.OtherButton); }, false},
        {"a click on Paint", false, [](Host& h, Dialog& d) { h.Click(*d.PaintButton); }, true},
        {"a click on the shown choice", true, [](Host& h, Dialog& d) { h.Click(*d.PaintButton); },
         true},
        {"Down from Paint", true,
         [](Host& h, Dialog& d) {
             // The focus is set first so that the arrow key starts from a known button; moving the
             // focus also moves the check.
             d.SetActiveControl(d.PaintButton);
             h.PressKey(d, keys::Down);
         },
         false},
        {"Up from Other", false,
         [](Host& h, Dialog& d) {
             d.SetActiveControl(d.OtherButton);
             h.PressKey(d, keys::Up);
         },
         true},
        {"nothing, Paint shown", true, [](Host&, Dialog&) {}, true},
        {"nothing, Other shown", false, [](Host&, Dialog&) {}, false},
    };
}

// Space on the focused radio button keeps the choice the dialog shows.
TEST_F(ViewerDialogTest, TheFocusStandsOnTheChoiceShown) {
    // Other comes first, so a focus that simply stayed on the first button in tab order would fail
    // at once.
    for (const bool paint : {false, true}) {
        SCOPED_TRACE(paint ? "Paint" : "Other");
        WriteFileBytes(ChoiceFile(), paint ? "Paint\r\n" : "Other\r\n");
        Show([&] {
            EXPECT_EQ(Dialog().ActiveControl(),
                      paint ? Dialog().PaintButton : Dialog().OtherButton);
            // Space checks the button that has the focus. Were the focus on the other button, this
            // would flip the choice and the value checked after closing would be wrong.
            host.PressKey(Dialog(), keys::Space);
            EscReleased();
        });
        EXPECT_EQ(Values().UsePaintViewer, paint);
    }
}

// Both ways of closing are crossed with the seven ways of choosing, so 14 showings must each end
// with the choice in the value and in the file.
TEST_F(ViewerDialogTest, ClosingTakesTheChoiceByEscOrTheCloseBox) {
    for (bool closeBox : {false, true}) {
        for (const Choosing& c : Choices()) {
            SCOPED_TRACE(std::string(c.how) + (closeBox ? ", close box" : ", Esc"));
            WriteFileBytes(ChoiceFile(), c.shownPaint ? kPaintFile : kOtherFile);
            Show([&] {
                ASSERT_EQ(Dialog().PaintButton->Checked(), c.shownPaint);
                c.choose(host, Dialog());
                if (closeBox) {
                    host.RequestClose(Dialog());
                } else {
                    EscReleased();
                }
                EXPECT_FALSE(Dialog().Modal());
            });
            EXPECT_FALSE(Dialog().Visible());
            EXPECT_EQ(Values().UsePaintViewer, c.paint);
            EXPECT_EQ(FileBytes(ChoiceFile()), c.paint ? kPaintFile : kOtherFile);
        }
    }
}

TEST_F(ViewerDialogTest, AFailedWriteIsReportedAndTheDialogClosesWithTheNewChoice) {
    for (bool closeBox : {false, true}) {
        for (const Choosing& c : Choices()) {
            SCOPED_TRACE(std::string(c.how) + (closeBox ? ", close box" : ", Esc"));
            // Kept for the end, where the file must still hold these bytes.
            const std::string before = c.shownPaint ? kPaintFile : kOtherFile;
            WriteFileBytes(ChoiceFile(), before);
            Show([&] {
                c.choose(host, Dialog());
                // Blocked only after the choice is made, so the write that fails is the one done
                // on closing.
                system.unwritable.insert(ChoiceFile());
                if (closeBox) {
                    host.RequestClose(Dialog());
                } else {
                    EscReleased();
                }
                EXPECT_FALSE(Dialog().Modal()) << "a failed write never keeps it open";
            });
            system.unwritable.clear();
            // The boxes are never cleared, so the expected count grows by one per showing. The
            // rows where nothing is chosen count too, which shows that closing writes even an
            // unchanged choice.
            ++expectedErrorBoxes;
            ASSERT_EQ(host.ErrorBoxes().size(), expectedErrorBoxes);
            EXPECT_EQ(host.ErrorBoxes().back(),
                      "Compacting Ratio: Cannot create file " + ChoiceFile() + ".");
            EXPECT_EQ(Values().UsePaintViewer, c.paint);
            // Value and file may now differ: after a click on Other the value is false while the
            // file still says Paint. The next round lays the file anew, so nothing carries over.
            EXPECT_EQ(FileBytes(ChoiceFile()), before);
        }
    }
}

TEST_F(ViewerDialogTest, TheCalculationGoesOnWhileTheDialogIsOpen) {
    ui::TCompact1& w = Compact1();
    w.bd1->SetText("10");
    w.wd1->SetText("2.5");
    w.n1->SetText("12");
    Show([&] {
        // Setting the inputs does not fill in the result at once; it appears only as the host's
        // time moves on.
        EXPECT_EQ(w.cr1->Text(), "");
        // Time is advanced inside the modal action, so the result can only come from work that
        // runs while the dialog is open.
        host.Advance(400);
        EXPECT_EQ(w.cr1->Text(), " 0.750");
        EscReleased();
    });
}

}  // namespace
