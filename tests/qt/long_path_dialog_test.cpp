// A long path in the program's error dialog on the real Qt host: the message wraps within the
// screen, every line of it shows, and the whole path can be selected.

#include <QTextEdit>
#include <QTimer>
#include <optional>

#include "tests/qt/desktop_program_fixture.h"
#include "tests/qt/wrapped_text_check.h"

namespace qt_host_test {
namespace {

TEST_F(DesktopProgramTest, ALongPathInTheErrorDialogWrapsWithinTheScreenAndStaysSelectable) {
    ShowCalculationWindow();
    ui::TErrorDialog& dialog = program.ErrorDialog();
    RealUser dialogUser(host, dialog);
    // A path without blanks, far wider than the screen.
    const std::string message =
        "/home/" + std::string(300, 'x') + "/Quorvanta/Cable7.CRC not found";
    std::optional<WrappedTextSeen> seen;
    QRect label, button;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* text = qobject_cast<QTextEdit*>(host.WidgetOf(*dialog.Label1));
        if (!dialog.Modal() || !Showing(host, dialog) || !text) {
            return;
        }
        poll.stop();
        seen = SeeWrappedText(*dialogUser.Window(), *text);
        label = text->geometry();
        button = host.WidgetOf(*dialog.OKButton)->geometry();
        dialogUser.Click(*dialog.OKButton);
    });
    poll.start(10);
    QTimer::singleShot(20000, [&] { program.Application().Dispatch([&] { dialog.Close(); }); });
    program.Application().Dispatch([&] { dialog.Report("FILE NOT FOUND", message); });
    ASSERT_TRUE(seen) << "the dialog showed its message in a selectable text";
    EXPECT_FALSE(dialog.Modal()) << "OK closed it";
    ExpectWrappedWithinTheScreen(*seen, QString::fromStdString(message));
    EXPECT_LT(label.bottom(), button.top()) << "the OK button stands below the message";
}

// A message that fits the screen stays on the one line the dialog was sized for: the text's own
// layout must not wrap its last word on a pixel of rounding and hide it below the label.
TEST_F(DesktopProgramTest, AMessageThatFitsTheScreenShowsWholeOnOneLine) {
    ShowCalculationWindow();
    ui::TErrorDialog& dialog = program.ErrorDialog();
    RealUser dialogUser(host, dialog);
    const std::string message = "File does not meet required format";
    std::optional<WrappedTextSeen> seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* text = qobject_cast<QTextEdit*>(host.WidgetOf(*dialog.Label1));
        if (!dialog.Modal() || !Showing(host, dialog) || !text) {
            return;
        }
        poll.stop();
        seen = SeeWrappedText(*dialogUser.Window(), *text);
        dialogUser.Click(*dialog.OKButton);
    });
    poll.start(10);
    QTimer::singleShot(20000, [&] { program.Application().Dispatch([&] { dialog.Close(); }); });
    program.Application().Dispatch([&] { dialog.Report("ERROR OPENING FILE", message); });
    ASSERT_TRUE(seen) << "the dialog showed its message";
    EXPECT_EQ(seen->shown, QString::fromStdString(message));
    EXPECT_LT(seen->textHeight, 2 * seen->lineHeight) << "one line";
    EXPECT_LE(seen->textHeight, seen->text.height()) << "the line shows whole";
}

}  // namespace
}  // namespace qt_host_test
