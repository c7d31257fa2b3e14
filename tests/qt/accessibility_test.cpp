// What assistive technology reads from the real widgets, and how the windows belong to one
// another on the desktop: the panel and the dialogs are transient for the window they serve.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QTimer>
#include <QWindow>
#include <string>
#include <vector>

#include "tests/qt/desktop_program_fixture.h"

namespace qt_host_test {
namespace {

// A widget without an interface yields a marker text instead of a null dereference, so the
// comparison in the test fails with a readable reason.
QString AccessibleText(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(text) : QString("(no accessible interface)");
}

struct NamedControl {
    const toolkit::Control* control;
    QString name;
};

TEST_F(DesktopPanelTest, ScreenReadersHearTheNamesOfFieldsButtonsAndWindows) {
    const ui::TCompact1& w = program.Compact1();
    const ui::TAdjForm& p = program.AdjForm();
    for (const NamedControl& c : {
             NamedControl{w.bd1, "Bore diameter, die 1"},
             NamedControl{w.wd2, "Diameter of new wires, die 2"},
             NamedControl{w.cr3, "Compacting ratio, die 3"},
             NamedControl{w.DCR4_5, "Differential CR, dies 4 to 5"},
             NamedControl{p.ClearButton, "Clear All"},
             NamedControl{p.OpenButton, "Open Saved Calculation"},
             NamedControl{p.RadioButton2, "2 dies"},
             NamedControl{p.SizeSpin, "Size"},
         }) {
        SCOPED_TRACE(c.control->Name());
        // The calculation window's user also finds the widgets of the panel's controls, so one
        // loop serves both windows.
        QWidget* widget = user.WidgetOf(*c.control);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(AccessibleText(widget, QAccessible::Name), c.name);
    }
    // The hint on what the arrows do is the description, kept apart from the short name "Size"
    // checked above.
    EXPECT_EQ(AccessibleText(panel.WidgetOf(*p.SizeSpin), QAccessible::Description),
              "Up enlarges the windows, down reduces them");
    EXPECT_EQ(AccessibleText(user.Window(), QAccessible::Name), "CR Calcs. for Quorvanta");
    EXPECT_EQ(AccessibleText(panel.Window(), QAccessible::Name), "ZE Vizaredeveza V2.0");
}

TEST_F(DesktopProgramTest, ADialogIsNamedByItsCaptionAndItsButtonsByTheirsAsTheyChange) {
    ui::TAskChangesForm& dialog = program.AskChangesForm();
    RealUser asking(host, dialog);
    QString shownName;
    QString cancelName;
    ShowCalculationWindow();
    // The timer is set before Dispatch because AskOverwrite does not return until the dialog is
    // closed. The lambda runs from the event loop while the dialog is up, copies the names and
    // then clicks the button that lets the call return.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(asking.WaitUntilShown());
        shownName = AccessibleText(asking.Window(), QAccessible::Name);
        cancelName = AccessibleText(asking.WidgetOf(*dialog.DiscardButton), QAccessible::Name);
        asking.Click(*dialog.DiscardButton);
    });
    program.Application().Dispatch([&] { dialog.AskOverwrite(); });
    EXPECT_EQ(shownName, "FILE ALREADY EXISTS");
    EXPECT_EQ(cancelName, "Cancel");
    // The same window and button carry other captions once AskOverwrite has returned. Reading them
    // again shows that the accessible names follow the captions and are not fixed when the widgets
    // are made.
    EXPECT_EQ(AccessibleText(asking.Window(), QAccessible::Name), "CALCULATION CHANGED");
    EXPECT_EQ(AccessibleText(asking.WidgetOf(*dialog.DiscardButton), QAccessible::Name),
              "Discard Changes");
}

TEST_F(DesktopProgramTest, ResultsAreReadOnlyTextThatAScreenReaderReads) {
    ShowCalculationWindow();
    ui::TCompact1& w = program.Compact1();
    // Bore 10 with 12 wires of 2.5: the bore area is 100 x pi / 4 = 78.540, the wire area 12 x
    // 6.25 x pi / 4 = 58.905, and their ratio 0.750. The leading space in the expected texts is
    // part of what the field shows.
    TypeDie1("10", "2.5", "12");
    // The other results are read once, without waiting, so the ratio has to be there first.
    ASSERT_TRUE(RealUser::WaitFor([&] { return Field(w.cr1)->text() == " 0.750"; }));
    struct Case {
        const toolkit::Edit* field;
        QString value;
        bool readOnly;
    };
    // The typed bore is the counterexample: it has the same role as the results but must not be
    // reported as read-only.
    for (const Case& c : {Case{w.cr1, " 0.750", true}, Case{w.wa1, " 58.905", true},
                          Case{w.ba1, " 78.540", true}, Case{w.bd1, "10", false}}) {
        SCOPED_TRACE(c.field->Name());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Field(c.field));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::EditableText);
        EXPECT_EQ(accessible->text(QAccessible::Value), c.value);
        EXPECT_EQ(accessible->state().readOnly, c.readOnly);
        EXPECT_FALSE(accessible->state().invisible);
    }
}

// Qt keeps the returned interface in its own cache, so callers must not delete it. It is null for
// a widget that has none.
QAccessibleInterface* Accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// A result such as cr1 can take the focus although it is read-only, which lets a keyboard user
// reach it and have it read; a plain label cannot.
TEST_F(DesktopPanelTest, EachControlHasItsRoleAndSaysWhetherItCanTakeTheFocus) {
    const ui::TCompact1& w = program.Compact1();
    const ui::TAdjForm& p = program.AdjForm();
    struct Case {
        const toolkit::Control* control;
        QAccessible::Role role;
        bool focusable;
    };
    for (const Case& c : {
             Case{p.RadioButton2, QAccessible::RadioButton, true},
             Case{p.SizeSpin, QAccessible::SpinBox, true},
             Case{p.PrintButton, QAccessible::Button, true},
             Case{w.bd1, QAccessible::EditableText, true},
             Case{w.cr1, QAccessible::EditableText, true},
             Case{w.Label1, QAccessible::StaticText, false},
         }) {
        SCOPED_TRACE(c.control->Name());
        QAccessibleInterface* accessible = Accessible(user.WidgetOf(*c.control));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), c.role);
        EXPECT_EQ(accessible->state().focusable, c.focusable);
    }
    // One die is the choice the panel starts with, so the first radio button is the one reported
    // as checked.
    EXPECT_TRUE(Accessible(panel.WidgetOf(*p.RadioButton1))->state().checked);
    EXPECT_FALSE(Accessible(panel.WidgetOf(*p.RadioButton2))->state().checked);
    EXPECT_EQ(Accessible(user.Window())->role(), QAccessible::Window);
    EXPECT_EQ(Accessible(panel.Window())->role(), QAccessible::Window);
}

TEST_F(DesktopPanelTest, TheSizeArrowsAreActionsThatEnlargeAndReduce) {
    QAccessibleActionInterface* size =
        Accessible(panel.WidgetOf(*program.AdjForm().SizeSpin))->actionInterface();
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->actionNames(), (QStringList{"Enlarge", "Reduce"}));
    // Taken before the first action, as the width that Reduce must restore exactly.
    const int normalWidth = user.Window()->width();
    size->doAction("Enlarge");
    // One step up has to pass 1.2. Nothing waits here, so both the scale and the window's width
    // must have changed by the time doAction returns.
    EXPECT_GT(program.Values().ScaleLevel, 1.2f);
    EXPECT_GT(user.Window()->width(), normalWidth);
    size->doAction("Reduce");
    EXPECT_EQ(user.Window()->width(), normalWidth);
}

TEST_F(DesktopPanelTest, AButtonPressedByAScreenReaderRunsItsCommandAndNamesItsAccessKey) {
    ui::TCompact1& w = program.Compact1();
    ui::TAdjForm& p = program.AdjForm();
    // Gives the command something to clear; with an empty field the wait below would succeed even
    // if the button did nothing.
    w.bd1->SetText("7");
    QAccessibleActionInterface* clear =
        Accessible(panel.WidgetOf(*p.ClearButton))->actionInterface();
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{"Alt+A"});
    clear->doAction(QAccessibleActionInterface::pressAction());
    // The press may take effect after doAction returns, so the result is waited for while events
    // are handled.
    EXPECT_TRUE(RealUser::WaitFor([&] { return w.bd1->Text().empty(); }));

    QAccessibleActionInterface* three =
        Accessible(panel.WidgetOf(*p.RadioButton3))->actionInterface();
    ASSERT_NE(three, nullptr);
    // Takes the first action the radio button offers, whatever its name. With an empty list,
    // value(0) gives an empty name, and the wait below then fails instead of the program crashing.
    three->doAction(three->actionNames().value(0));
    EXPECT_TRUE(RealUser::WaitFor([&] { return program.Values().DieCount == 3; }));
    // Choosing three dies must also release the first button, since the choices exclude one
    // another.
    EXPECT_FALSE(Accessible(panel.WidgetOf(*p.RadioButton1))->state().checked);
}

TEST_F(DesktopProgramTest, AModalWindowIsADialogToAScreenReader) {
    ui::TErrorDialog& error = program.ErrorDialog();
    RealUser errorUser(host, error);
    ShowCalculationWindow();
    // NoRole stays in place if the lambda never gets to read the role, so the comparison at the
    // end then fails.
    QAccessible::Role shownRole = QAccessible::NoRole;
    // Queued before Report, which holds this call until OK is clicked; the role is read while the
    // dialog is still open.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(errorUser.WaitUntilShown());
        shownRole = Accessible(errorUser.Window())->role();
        errorUser.Click(*error.OKButton);
    });
    program.Application().Dispatch([&] { error.Report("FILE NOT FOUND", "x not found"); });
    EXPECT_EQ(shownRole, QAccessible::Dialog);
}

TEST_F(DesktopPanelTest, ThePanelIsTransientForTheCalculationWindow) {
    // A widget has no window handle until its native window is made, so this is checked before the
    // handle is used.
    ASSERT_NE(panel.WindowHandle(), nullptr);
    EXPECT_EQ(panel.WindowHandle()->transientParent(), user.WindowHandle());
    EXPECT_EQ(user.WindowHandle()->transientParent(), nullptr);
    // The window type and the accessible role are separate: the panel is a Dialog to the window
    // system, yet reports the role Window to assistive technology.
    EXPECT_EQ(panel.WindowHandle()->type(), Qt::Dialog) << "X11 tells dialogs' parents only";
    EXPECT_EQ(user.WindowHandle()->type(), Qt::Window);
}

TEST_F(DesktopPanelTest, AModalDialogIsTransientForTheWindowThatShowedIt) {
    ui::TErrorDialog& error = program.ErrorDialog();
    RealUser errorUser(host, error);
    struct Case {
        toolkit::Form* form;
        const RealUser* shower;
    };
    // The same error dialog is shown twice, from the panel and then from the calculation window. A
    // parent set at the first showing and kept would fail the second round.
    for (const Case& c : {Case{&program.AdjForm(), &panel}, Case{&program.Compact1(), &user}}) {
        SCOPED_TRACE(c.form->Name());
        // The active form decides which window the dialog belongs to, so it is set and confirmed
        // before each report.
        program.Application().Activate(*c.form);
        ASSERT_EQ(program.Application().ActiveForm(), c.form);
        // Reset in each round, so a parent found in the first cannot pass for the second.
        QWindow* parentWhileShown = nullptr;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(errorUser.WaitUntilShown());
            // Read before the click, while the dialog is still shown.
            parentWhileShown = errorUser.WindowHandle()->transientParent();
            errorUser.Click(*error.OKButton);
        });
        program.Application().Dispatch(
            [&] { error.Report("ERROR OPENING FILE", "File does not meet required format"); });
        EXPECT_EQ(parentWhileShown, c.shower->WindowHandle());
    }
}

}  // namespace
}  // namespace qt_host_test
