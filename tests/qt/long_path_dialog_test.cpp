// A long path in the program's error dialog on the real Qt host: the message wraps within the
// screen, every line of it shows, and the whole path can be selected.

#include <QTextEdit>
#include <QTimer>
#include <optional>

#include "tests/qt/desktop_program_fixture.h"
#include "tests/qt/wrapped_text_check.h"

namespace qt_host_test {
namespace {

// What the error dialog showed of its message while it was open, before OK closed it.
struct ErrorDialogSeen {
    std::optional<WrappedTextSeen> text;
    QRect label, button;
};

class ErrorDialogTextTest : public DesktopProgramTest {
  protected:
    ErrorDialogSeen Report(const std::string& heading, const std::string& message) {
        ShowCalculationWindow();
        ui::TErrorDialog& dialog = program.ErrorDialog();
        RealUser dialogUser(host, dialog);
        ErrorDialogSeen seen;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* text = qobject_cast<QTextEdit*>(host.WidgetOf(*dialog.Label1));
            if (!dialog.Modal() || !Showing(host, dialog) || !text) {
                return;
            }
            poll.stop();
            seen.text = SeeWrappedText(*dialogUser.Window(), *text);
            seen.label = text->geometry();
            seen.button = host.WidgetOf(*dialog.OKButton)->geometry();
            dialogUser.Click(*dialog.OKButton);
        });
        poll.start(10);
        QTimer::singleShot(20000, [&] { program.Application().Dispatch([&] { dialog.Close(); }); });
        program.Application().Dispatch([&] { dialog.Report(heading, message); });
        EXPECT_FALSE(dialog.Modal()) << "OK closed it";
        return seen;
    }
};

TEST_F(ErrorDialogTextTest, ALongPathInTheErrorDialogWrapsWithinTheScreenAndStaysSelectable) {
    // A path without blanks, far wider than the screen.
    const std::string message =
        "/home/" + std::string(300, 'x') + "/Quorvanta/Cable7.CRC not found";
    const ErrorDialogSeen seen = Report("FILE NOT FOUND", message);
    ASSERT_TRUE(seen.text) << "the dialog showed its message in a selectable text";
    ExpectWrappedWithinTheScreen(*seen.text, QString::fromStdString(message));
    EXPECT_LT(seen.label.bottom(), seen.button.top()) << "the OK button stands below the message";
}

// A message that fits the screen stays on the one line the dialog was sized for: the text's own
// layout must not wrap its last word on a pixel of rounding and hide it below the label.
TEST_F(ErrorDialogTextTest, AMessageThatFitsTheScreenShowsWholeOnOneLine) {
    const std::string message = "File does not meet required format";
    const ErrorDialogSeen seen = Report("ERROR OPENING FILE", message);
    ASSERT_TRUE(seen.text) << "the dialog showed its message";
    EXPECT_EQ(seen.text->shown, QString::fromStdString(message));
    EXPECT_LT(seen.text->textHeight, 2 * seen.text->lineHeight) << "one line";
    EXPECT_LE(seen.text->textHeight, seen.text->text.height()) << "the line shows whole";
}

}  // namespace
}  // namespace qt_host_test
