// The keyboard's menus on the real widgets, and the Esc that closes a menu or the open dialog:
// its release comes to the window that has the focus afterwards, and must end nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

#include "tests/qt/desktop_program_fixture.h"

namespace qt_host_test {
namespace {

// Acts on a popup or dialog once it shows, polling from the event loops that run meanwhile
// (a modifier key's press runs one before the menu opens).
template <typename Widget>
void WhenShown(std::function<Widget*()> find, std::function<void(Widget&)> act) {
    // The timer is on the heap, and the callback copies find and act, because this call returns
    // before the widget exists. What act itself captures by reference must still be alive when the
    // widget shows, so the opening key or click has to follow in the same test.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, find, act] {
        if (Widget* widget = find(); widget && widget->isVisible()) {
            // Stopped before act runs: act sends keys that can handle further events, and another
            // tick then would call it a second time. The timer is deleted later, not at once,
            // because its own signal is still being delivered.
            poll->stop();
            poll->deleteLater();
            act(*widget);
        }
    });
    poll->start(10);
}

// Call this before the key that opens the menu; once the menu is up, the code after that key may
// not run until it closes.
void WhenMenuOpens(std::function<void(QMenu&)> act) {
    WhenShown<QMenu>([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                     std::move(act));
}

QStringList Captions(const QMenu& menu) {
    QStringList captions;
    // A separator becomes "-", so an index in the list is the entry's place in the menu. The other
    // texts are the actions' own and may carry an ampersand or a shortcut, which is why the tests
    // look for "Paste" by containment.
    for (const QAction* action : menu.actions()) {
        captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return captions;
}

TEST_F(DesktopProgramTest, TheMenuKeyOffersTheFillThenTheFieldsEditActions) {
    ShowCalculationWindow();
    ui::TCompact1& w = program.Compact1();
    user.Click(*w.wd1);
    user.Type("2.5");
    QStringList captions;
    WhenMenuOpens([&](QMenu& menu) {
        captions = Captions(menu);
        // Down moves to the first entry, the fill, and Return triggers it, so the 2.5 typed in wd1
        // is expected in wd2 to wd5.
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    user.Key(Qt::Key_Menu);
    // Stops the test if the menu never opened, since the list would then be empty and the indexing
    // below out of range.
    ASSERT_GE(captions.size(), 3);
    EXPECT_EQ(captions[0], "Fill the Dies to the Right");
    EXPECT_EQ(captions[1], "-");
    EXPECT_TRUE(captions.join(' ').contains("Paste")) << captions.join(", ").toStdString();
    EXPECT_TRUE(captions.join(' ').contains("Select All"));
    for (const toolkit::Edit* wire : {w.wd2, w.wd3, w.wd4, w.wd5}) {
        EXPECT_EQ(Field(wire)->text(), "2.5") << wire->Name();
    }
}

TEST_F(DesktopProgramTest, AnEditActionOfTheMenuEditsTheFieldInTheModel) {
    ShowCalculationWindow();
    ui::TCompact1& w = program.Compact1();
    user.Click(*w.n2);
    QGuiApplication::clipboard()->setText("12");
    WhenMenuOpens([&](QMenu& menu) {
        for (QAction* action : menu.actions()) {
            if (action->text().contains("Paste")) {
                // The entry is chosen by its text, not by counting Down presses, so the test does
                // not depend on where Paste stands in the menu.
                menu.setActiveAction(action);
            }
        }
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    user.Key(Qt::Key_Menu);
    // Model and widget are both checked: a paste that changed only the widget would leave the
    // model's text behind.
    EXPECT_EQ(w.n2->Text(), "12");
    EXPECT_EQ(Field(w.n2)->text(), "12");
}

TEST_F(DesktopProgramTest, EscOnAMenuClosesOnlyTheMenu) {
    ShowCalculationWindow();
    ui::TCompact1& w = program.Compact1();
    user.Click(*w.bd1);
    bool menuShown = false;
    WhenMenuOpens([&](QMenu& menu) {
        // value(0) gives an empty string for an empty menu, so the test fails at the expectation
        // below instead of indexing out of range.
        menuShown = Captions(menu).value(0) == "Show the Error Log";
        // Only the press goes to the menu. The release is sent to the window further down, as
        // happens when the popup has gone before the key comes up.
        QTest::keyPress(&menu, Qt::Key_Escape);
    });
    QTest::keyClick(user.WindowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(menuShown);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::keyRelease(user.WindowHandle(), Qt::Key_Escape);
    // Gives the release time to take effect; without the wait the checks below could pass merely
    // because nothing had happened yet.
    user.WaitForKeyRelease();
    EXPECT_FALSE(program.Application().Terminated());
    EXPECT_TRUE(user.Window()->isVisible());
}

TEST_F(DesktopPanelTest, EscOnTheOpenDialogClosesOnlyTheDialog) {
    bool dialogShown = false;
    WhenShown<QFileDialog>(
        [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
        [&](QFileDialog& dialog) {
            dialogShown = true;
            // A press without its release, which goes to the panel's window once the dialog has
            // closed.
            QTest::keyPress(&dialog, Qt::Key_Escape);
        });
    panel.Click(*program.AdjForm().OpenButton);
    EXPECT_TRUE(dialogShown);
    QTest::keyRelease(panel.WindowHandle(), Qt::Key_Escape);
    panel.WaitForKeyRelease();
    EXPECT_FALSE(program.Application().Terminated());
    EXPECT_TRUE(panel.Window()->isVisible());
}

TEST_F(DesktopProgramTest, EscOnTheApplicationsErrorBoxClosesOnlyTheBox) {
    ShowCalculationWindow();
    user.Click(*program.Compact1().bd1);
    bool boxShown = false;
    // Set up before ShowError, whose box must be closed by the Esc before the check of boxShown is
    // reached.
    WhenShown<QMessageBox>(
        [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
        [&](QMessageBox& box) {
            boxShown = true;
            QTest::keyPress(&box, Qt::Key_Escape);
        });
    program.Application().ShowError("Cannot open file Current.DAT");
    EXPECT_TRUE(boxShown);
    QTest::keyRelease(user.WindowHandle(), Qt::Key_Escape);
    user.WaitForKeyRelease();
    EXPECT_FALSE(program.Application().Terminated());
    EXPECT_TRUE(user.Window()->isVisible());
}

}  // namespace
}  // namespace qt_host_test
