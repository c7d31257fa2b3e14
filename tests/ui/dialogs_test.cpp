// The error dialog and the error log.

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/program_fixture.h"

namespace {

using testing_support::ProgramTest;
using toolkit::MouseButton;
namespace keys = toolkit::keys;

class ErrorDialogTest : public ProgramTest {
  protected:
    ui::TErrorDialog& Dialog() { return program->ErrorDialog(); }
    // Reports a message; the dialog is answered by closing it as a user would.
    void Report(const std::string& message, bool withEsc = false) {
        // The answer is registered first, because Dialog().Report returns only after the dialog is
        // closed. The sizes are read inside it, since closing puts the layout back to one line and
        // they could not be seen afterwards.
        host.WhenModal("ErrorDialog", [&, withEsc](toolkit::Form& shown) {
            seenWidth = shown.Width();
            seenButtonLeft = Dialog().OKButton->Left();
            seen = {Dialog().Label1->Height(), Dialog().Label2->Top(), Dialog().OKButton->Top(),
                    shown.ClientHeight()};
            if (withEsc) {
                host.PressKey(shown, keys::Escape);
            } else {
                host.Click(*Dialog().OKButton);
            }
        });
        Dialog().Report("FILE NOT FOUND", message);
    }
    // Messages whose label is exactly this wide on the headless host's bold 12-pixel font.
    std::string MessageOfWidth(int pixels) {
        // A character is 7 pixels wide, so 203 pixels give 29 of them. The division rounds down,
        // so the label is exactly as wide as asked only for multiples of 7.
        const int advance = host.MeasureText(Dialog().Label1->GetFont(), "x").width;
        return std::string(pixels / advance, 'x');
    }

    int seenWidth = 0;
    int seenButtonLeft = 0;
    // The heights and places that wrapping changes, while the dialog was open.
    struct Heights {
        int label1Height, label2Top, buttonTop, clientHeight;
        // The defaulted comparison lets a test check all four numbers with one EXPECT_EQ.
        bool operator==(const Heights&) const = default;
    } seen{};
};

TEST_F(ErrorDialogTest, FitsItsWidthToTheMessageWithAMinimum) {
    struct Case {
        int labelWidth;
        int width;
    };
    // The dialog is 40 pixels wider than its label but at least 236: 196 + 40 just reaches the
    // minimum and 203 + 40 = 243 is the first case above it. The button is 89 wide, and both
    // halves round down, so at 243 it stands at 121 - 44 = 77.
    for (const Case& c : {Case{7, 236}, Case{196, 236}, Case{203, 243}, Case{700, 740}}) {
        SCOPED_TRACE(c.labelWidth);
        Report(MessageOfWidth(c.labelWidth));
        EXPECT_EQ(Dialog().Label1->Width(), c.labelWidth);
        EXPECT_EQ(seenWidth, c.width);
        EXPECT_EQ(seenButtonLeft, c.width / 2 - 89 / 2) << "the OK button is centred";
        EXPECT_EQ(Dialog().Caption(), "FILE NOT FOUND");
        EXPECT_FALSE(Dialog().Visible());
    }
    EXPECT_EQ(Dialog().Top(), 124) << "only the width and left change";
}

TEST_F(ErrorDialogTest, StaysOnTheScreenAndNeverMovesBackRight) {
    host.SetScreenSize({800, 600});
    // The dialog is 504 + 40 = 544 wide. It is moved left until 2 pixels stay free at the right,
    // to 800 - 544 - 2 = 254.
    Report(MessageOfWidth(504));  // 351 + 544 passes 800
    EXPECT_EQ(Dialog().Left(), 800 - 544 - 2);
    Report("short");
    EXPECT_EQ(Dialog().Left(), 254) << "a later short message leaves it there";
}

TEST_F(ErrorDialogTest, AMessageWiderThanTheScreenWrapsAndTheDialogGrowsDownByItsLines) {
    host.SetScreenSize({800, 600});
    const int line = host.LineHeight(Dialog().Label1->GetFont());
    struct Case {
        int messageWidth;
        int labelWidth, lines;
    };
    // The label wraps at 800 - 40 - 2 * 2 = 756 pixels, 108 characters of 7 pixels.
    for (const Case& c :
         {Case{903, 756, 2}, Case{2268, 756, 3}, Case{756, 756, 1}, Case{7, 7, 1}}) {
        // With 108 characters to a line, 903 pixels are 129 characters and need two lines, 2268
        // are 324 and fill exactly three, and 756 still fit on one.
        SCOPED_TRACE(c.messageWidth);
        const std::string message = MessageOfWidth(c.messageWidth);
        Report(message);
        EXPECT_EQ(Dialog().Label1->Caption(), message) << "the whole message, unchanged";
        EXPECT_EQ(Dialog().Label1->Width(), c.labelWidth);
        // The places 26, 44 and 75 are those for one line. Each further line moves the second
        // label, the button and the lower edge down by one line height, and the label itself grows
        // by as much.
        const int further = (c.lines - 1) * line;
        EXPECT_EQ(seen, (Heights{c.lines * line, 26 + further, 44 + further, 75 + further}));
        EXPECT_LE(Dialog().Left(), 800 - seenWidth - 2);
        EXPECT_GE(Dialog().Left(), 0) << "never wider than the screen";
        EXPECT_EQ(Dialog().OKButton->Top(), 44) << "closed, it is laid out for one line again";
        EXPECT_EQ(Dialog().ClientHeight(), 75);
    }
}

TEST_F(ErrorDialogTest, TheSizeArrowsScaleTheDialogAsLaidOutForOneLine) {
    SettleStart();
    host.SetScreenSize({800, 600});
    // The two-line message comes first on purpose. If its layout were still in force when the
    // arrow is pressed, the places scaled from 44 and 26 would come out larger than 55 and 32.
    Report(MessageOfWidth(903));
    host.Press(*AdjForm().SizeSpin, MouseButton::Left);  // the up arrow
    EXPECT_EQ(Dialog().OKButton->Top(), 55);
    EXPECT_EQ(Dialog().Label2->Top(), 32);
}

TEST_F(ErrorDialogTest, OkHidesTheSecondLineAndEveryCloseEmptiesIt) {
    Dialog().Label2->SetCaption("second line");
    // Esc has to be tried before OK, because OK leaves the second label hidden and the visibility
    // check after Esc would then fail.
    Report("message", /*withEsc=*/true);
    EXPECT_EQ(Dialog().Label2->Caption(), "");
    EXPECT_TRUE(Dialog().Label2->Visible()) << "Esc does not hide it";
    Report("message");
    EXPECT_FALSE(Dialog().Label2->Visible());
}

class ErrorLogTest : public ProgramTest {
  protected:
    ui::TLogForm& Log() { return program->LogForm(); }
};

TEST_F(ErrorLogTest, OpensOnTheRightButtonOnlyOnceItHoldsALine) {
    host.PressBackground(Compact1(), MouseButton::Right);  // empty: no window (none answers)
    Log().LogLine("FILE EXISTS - x");
    Log().LogLine("x is different from CR calculation");
    // The log now holds two lines, and still the left button must not open it. No answer is
    // registered yet at this point either.
    host.PressBackground(Compact1(), MouseButton::Left);
    // The checks inside the answer run only if the window opens. The flag makes the test fail if
    // it never does.
    bool shown = false;
    host.WhenModal("LogForm", [&](toolkit::Form& form) {
        shown = true;
        EXPECT_EQ(form.Caption(), "Error Log");
        EXPECT_EQ(
            Log().LogMemo->Lines(),
            (std::vector<std::string>{"FILE EXISTS - x", "x is different from CR calculation"}));
        EXPECT_EQ(form.ActiveControl(), Log().LogMemo);
        EXPECT_EQ(Log().LogMemo->SelLength(), 0);
        EXPECT_EQ(Log().LogMemo->SelStart(), static_cast<int>(Log().LogMemo->Text().size()))
            << "the caret stands after the last character";
        host.PressKey(form, keys::Escape);
    });
    host.PressBackground(Compact1(), MouseButton::Right);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Log().Visible());
    EXPECT_EQ(Log().LogMemo->LineCount(), 2) << "the log keeps its lines";
}

TEST_F(ErrorLogTest, ALogTheUserEmptiedNoLongerOpens) {
    Log().LogLine("line");
    // Empties the memo as a user's edit would, after a line was logged. The right button must go
    // by what the memo holds now and not by whether something was ever reported.
    Log().LogMemo->TextEditedByUser("", 0, 0);
    host.PressBackground(Compact1(), MouseButton::Right);  // nothing shown: no responder needed
    Log().LogLine("again");
    host.WhenModal("LogForm", [&](toolkit::Form& form) { form.Close(); });
    host.PressBackground(Compact1(), MouseButton::Right);
}

}  // namespace
