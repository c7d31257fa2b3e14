// A long path in the program's error dialog on the real Qt host: the message wraps within the
// screen, every line of it shows, and the whole path can be selected.

#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include "tests/qt/desktop_program_fixture.h"

namespace qt_host_test {
namespace {

TEST_F(DesktopProgramTest, ALongPathInTheErrorDialogWrapsWithinTheScreenAndStaysSelectable) {
    ShowCalculationWindow();
    ui::TErrorDialog& dialog = program.ErrorDialog();
    RealUser dialogUser(host, dialog);
    // A path without blanks, far wider than the screen.
    const std::string message =
        "/home/" + std::string(300, 'x') + "/Quorvanta/Cable7.CRC not found";
    QRect window, screen, label, button;
    QString shown;
    Qt::TextInteractionFlags flags;
    int textHeight = 0, lineHeight = 0;
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* text = qobject_cast<QTextEdit*>(host.WidgetOf(*dialog.Label1));
        if (!dialog.Modal() || !Showing(host, dialog) || !text) {
            return;
        }
        poll.stop();
        seen = true;
        const QWidget& dialogWindow = *dialogUser.Window();
        window = dialogWindow.frameGeometry();
        screen = dialogWindow.screen()->geometry();
        label = text->geometry();
        button = host.WidgetOf(*dialog.OKButton)->geometry();
        shown = text->toPlainText();
        flags = text->textInteractionFlags();
        textHeight = static_cast<int>(text->document()->size().height());
        lineHeight = text->fontMetrics().height();
        dialogUser.Click(*dialog.OKButton);
    });
    poll.start(10);
    QTimer::singleShot(20000, [&] { program.Application().Dispatch([&] { dialog.Close(); }); });
    program.Application().Dispatch([&] { dialog.Report("FILE NOT FOUND", message); });
    ASSERT_TRUE(seen) << "the dialog showed its message in a selectable text";
    EXPECT_FALSE(dialog.Modal()) << "OK closed it";

    EXPECT_LE(window.width(), screen.width());
    EXPECT_GE(window.left(), screen.left());
    EXPECT_EQ(shown, QString::fromStdString(message)) << "the whole path, as it is";
    EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByMouse));
    EXPECT_GE(textHeight, 3 * lineHeight) << "the path wraps";
    EXPECT_LE(textHeight, label.height()) << "no line is cut off";
    EXPECT_LE(label.right(), window.width());
    EXPECT_LT(label.bottom(), button.top()) << "the OK button stands below the message";
}

}  // namespace
}  // namespace qt_host_test
