// A key held down in the calculation window as the error dialog opens: the window system
// goes on repeating it to the dialog, which must stay until a key is pressed in it.

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include "tests/qt/desktop_program_fixture.h"

namespace qt_host_test {
namespace {

void Send(QWidget& widget, QEvent::Type type, bool markedRepeat = false) {
    QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, "\r", markedRepeat);
    QApplication::sendEvent(&widget, &event);
}

TEST_F(DesktopProgramTest, AKeyHeldAsTheErrorDialogOpensDoesNotCloseIt) {
    ShowCalculationWindow();
    ui::TErrorDialog& dialog = program.ErrorDialog();
    RealUser dialogUser(host, dialog);
    // X11 marks the repeats; where a platform does not, a release closely followed by a
    // press of the same key is one.
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "repeats marked" : "repeats unmarked");
        Send(*Field(program.Compact1().bd1), QEvent::KeyPress);
        bool stayedAfterRepeats = false;
        bool stayedAfterRelease = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!dialog.Modal() || !Showing(host, dialog)) {
                return;
            }
            poll.stop();
            QWidget& ok = *dialogUser.WidgetOf(*dialog.OKButton);
            for (int i = 0; i < 3; ++i) {
                Send(ok, QEvent::KeyRelease, marked);
                Send(ok, QEvent::KeyPress, marked);
            }
            stayedAfterRepeats = dialog.Modal();
            Send(ok, QEvent::KeyRelease);
            dialogUser.WaitForKeyRelease();
            stayedAfterRelease = dialog.Modal();
            // A stroke of the key in the dialog presses its OK button.
            Send(ok, QEvent::KeyPress);
            Send(ok, QEvent::KeyRelease);
        });
        poll.start(10);
        QTimer::singleShot(20000, [&] { program.Application().Dispatch([&] { dialog.Close(); }); });
        program.Application().Dispatch(
            [&] { dialog.Report("ERROR OPENING FILE", "File does not meet required format"); });
        EXPECT_TRUE(stayedAfterRepeats) << "the repeats of the held key left the dialog open";
        EXPECT_TRUE(stayedAfterRelease) << "so did the key's release";
        EXPECT_FALSE(dialog.Modal());
        dialogUser.WaitForKeyRelease();
    }
}

}  // namespace
}  // namespace qt_host_test
