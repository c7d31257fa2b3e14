// Event loops and what runs inside them: timers, the main loop, modal windows, the error
// box and the open-file dialog; activation and settings changes.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <optional>

#include "platform/toolkit/open_dialog.h"
#include "tests/qt/qt_host_fixture.h"
#include "tests/qt/wrapped_text_check.h"

namespace qt_host_test {
namespace {

using LoopTest = QtHostTest;

// Runs the work once the next event loop is running.
void Soon(const std::function<void()>& work) {
    // A zero timeout is delivered only by a running event loop, so work queued before a blocking
    // call such as Run executes inside that call.
    QTimer::singleShot(0, work);
}

// The count must stay 0 before the timer is enabled, reach 3 to prove that it repeats, and then
// hold still after it is disabled.
TEST_F(LoopTest, AnEnabledTimerFiresAndADisabledOneDoesNot) {
    int ticks = 0;
    clock.OnTimer = [&] { ++ticks; };
    QTest::qWait(30);
    EXPECT_EQ(ticks, 0);
    clock.SetEnabled(true);
    EXPECT_TRUE(WaitFor([&] { return ticks >= 3; }));
    clock.SetEnabled(false);
    const int stopped = ticks;
    QTest::qWait(30);
    EXPECT_EQ(ticks, stopped);
}

// Run blocks until the loop ends, so both the close request and the fallback that quits after 20
// seconds have to be queued before it.
TEST_F(LoopTest, ClosingTheMainWindowEndsTheEventLoop) {
    bool timedOut = false;
    Soon([&] { WindowHandle()->close(); });
    QTimer::singleShot(20000, [&] {
        timedOut = true;
        host.Quit();
    });
    app.Run();
    // The fallback ends the loop too, so this flag tells a loop ended by the close from one that
    // had to be stopped.
    EXPECT_FALSE(timedOut);
    EXPECT_TRUE(app.Terminated());
    EXPECT_FALSE(Window()->isVisible());
}

// The refusal is set before the form is shown. No loop runs here: the request is answered within
// close(), so the state can be checked on the next line.
TEST_F(LoopTest, ACloseRequestTheModelRefusesLeavesTheWindowOpen) {
    form.CloseBox = false;
    ShowForm();
    WindowHandle()->close();
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_FALSE(app.Terminated());
}

// ShowModal blocks, so the timer handler is what acts on the dialog: the third tick notes the
// modality and closes the window from inside the dialog's own loop.
TEST_F(LoopTest, AModalWindowRunsItsOwnLoopInWhichTimersKeepFiring) {
    toolkit::Form dialog(app, "Dialog");
    dialog.SetBounds({200, 150, 0, 0});
    dialog.SetClientSize(200, 100);
    ShowForm();
    int ticks = 0;
    Qt::WindowModality modality = Qt::NonModal;
    clock.OnTimer = [&] {
        // Equality rather than "at least" makes the close happen once. The final count of exactly
        // 3 then shows that the loop ended with that tick.
        if (++ticks == 3) {
            modality = host.WindowOf(dialog)->windowModality();
            host.WindowOf(dialog)->windowHandle()->close();
        }
    };
    clock.SetEnabled(true);
    QTimer::singleShot(20000, [&] { dialog.Close(); });
    dialog.ShowModal();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_FALSE(host.WindowOf(dialog)->isVisible());
    // Closing the dialog has to hand activation back to the form that was active before it.
    EXPECT_EQ(app.ActiveForm(), &form);
}

// The first tick opens the box and stays inside ShowError while the box is up. Later ticks enter
// the same handler again from the box's loop, find the box and press OK, which lets the first call
// return.
TEST_F(LoopTest, TheErrorBoxIsModalAndTheTimerThatShowedItKeepsFiring) {
    ShowForm();
    int ticks = 0;
    QString caption;
    QString text;
    clock.OnTimer = [&] {
        ++ticks;
        if (ticks == 1) {
            app.ShowError("Cannot open C:\\ratio.crt");
        } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Caption and text are copied before the click, because the click closes the box. A
            // filled text is also the signal the wait below looks for.
            caption = box->windowTitle();
            text = box->text();
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            box->button(QMessageBox::Ok)->click();
        }
    };
    clock.SetEnabled(true);
    QTimer::singleShot(20000, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
    });
    EXPECT_TRUE(WaitFor([&] { return !text.isEmpty(); }));
    clock.SetEnabled(false);
    EXPECT_EQ(caption, "Compacting Ratio");
    // ShowError adds a full stop to the message it is given: "ratio.crt" comes back as
    // "ratio.crt.".
    EXPECT_EQ(text, "Cannot open C:\\ratio.crt.");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(LoopTest, ALongPathInTheErrorBoxWrapsWithinTheScreenAndStaysSelectable) {
    ShowForm();
    // A path without blanks, far wider than the screen.
    const std::string path = "/home/" + std::string(300, 'x') + "/Quorvanta/Current.DAT";
    // Stays empty if no visible text widget was ever found in the box, which the assertion after
    // ShowError reports.
    std::optional<WrappedTextSeen> seen;
    QTimer poll;
    // The poll has to be running before ShowError is called, since that call returns only after
    // the box is closed.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        auto* text = box ? box->findChild<QTextEdit*>() : nullptr;
        // The box can be the active modal widget before its text is on screen, so the poll waits
        // for visibility before measuring.
        if (!text || !text->isVisible()) {
            return;
        }
        // Stopped before measuring and clicking, so that a later tick cannot replace what was
        // seen.
        poll.stop();
        seen = SeeWrappedText(*box, *text);
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
    QTimer::singleShot(20000, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
    });
    app.ShowError("Cannot open file " + path);
    ASSERT_TRUE(seen) << "the box shows its text wrapped";
    ExpectWrappedWithinTheScreen(*seen, QString::fromStdString("Cannot open file " + path + "."));
}

// The dialog is answered from a poll, because Execute does not return until the dialog is closed.
// The file is created on disk first, so that the selection names something that exists.
TEST_F(LoopTest, TheOpenDialogReturnsTheChosenFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("press.crt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    auto& open = *form.Add<toolkit::OpenDialog>("Open");
    open.Title = "Open calculation";
    open.InitialDir = folder.path().toStdString();
    open.Filter = "Calculations|*.crt|All files|*.*";
    open.DefaultExt = "crt";
    QStringList filters;
    QString title;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            answer.stop();
            filters = dialog->nameFilters();
            title = dialog->windowTitle();
            dialog->selectFile(path);
            // accept is a protected slot in QFileDialog, so it is invoked by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    answer.start(10);
    EXPECT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, path.toStdString());
    EXPECT_EQ(open.FilterIndex, 1);
    EXPECT_EQ(title, "Open calculation");
    EXPECT_EQ(filters, QStringList({"Calculations (*.crt)", "All files (*.*)"}));
}

// The handlers are set before anything is shown, so the first activation is recorded as well:
// showing the form gives "main", showing the second gives "other", and activating the first again
// gives the last "main".
TEST_F(LoopTest, ActivatingAWindowActivatesItsForm) {
    toolkit::Form other(app, "Other");
    other.SetBounds({300, 300, 0, 0});
    other.SetClientSize(100, 80);
    form.OnActivate = [&] { events.push_back("main"); };
    other.OnActivate = [&] { events.push_back("other"); };
    ShowForm();
    other.Show();
    // Without this wait the first window could be activated again before the second ever became
    // active, and "other" would be missing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.WindowOf(other)));
    Window()->activateWindow();
    EXPECT_TRUE(WaitFor([&] { return app.ActiveForm() == &form; }));
    EXPECT_EQ(events, (std::vector<std::string>{"main", "other", "main"}));
}

// Two forms exist so that a notification sent once per window would show as a count of 2.
// sendEvent delivers at once, so the count is checked without a wait.
TEST_F(LoopTest, ALocaleChangeIsOneSettingsChange) {
    toolkit::Form other(app, "Other");
    int changes = 0;
    app.OnSettingsChange = [&] { ++changes; };
    ShowForm();
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &change);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace qt_host_test
