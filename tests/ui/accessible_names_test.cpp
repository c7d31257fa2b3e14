// What a screen reader is told of the windows: the names of fields, buttons and dialogs, and
// which window each window belongs to on the desktop.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ui/program_fixture.h"

namespace {

using testing_support::ProgramTest;
using AccessibleNamesTest = ProgramTest;
using WindowOwnerTest = ProgramTest;

// Checks the accessible names of the program's windows and controls, and which window owns which.
// The tests fetch real windows from the program fixture and compare each control with the name
// expected for it, mostly as tables passed to ExpectNames. Names that exist only while a dialog is
// up are read from an action registered with WhenModal before the call that opens the dialog. The
// owner tests first call SettleStart where they need the windows as they are after the start.
struct NamedControl {
    const toolkit::Control* control;
    std::string name;
};

void ExpectNames(const std::vector<NamedControl>& cases) {
    for (const NamedControl& c : cases) {
        // Adds the control's own name to a failure message, since the expected text alone does not
        // say which row of the table failed.
        SCOPED_TRACE(c.control->Name());
        EXPECT_EQ(c.control->AccessibleName(), c.name);
    }
}

TEST_F(AccessibleNamesTest, EveryCalculationFieldIsNamedByItsLabelsAndItsDie) {
    const ui::TCompact1& w = Compact1();
    // The first part of a name comes from the label of the row and the last from the die. Die 1
    // says "wires" where the later dies say "new wires", and a differential ratio names the two
    // dies it lies between.
    const std::vector<NamedControl> cases = {
        {w.bd1, "Bore diameter, die 1"},
        {w.wd1, "Diameter of wires, die 1"},
        {w.n1, "Number of wires, die 1"},
        {w.cr1, "Compacting ratio, die 1"},
        {w.bd2, "Bore diameter, die 2"},
        {w.wd2, "Diameter of new wires, die 2"},
        {w.n2, "Number of new wires, die 2"},
        {w.cr2, "Compacting ratio, die 2"},
        {w.bd3, "Bore diameter, die 3"},
        {w.wd3, "Diameter of new wires, die 3"},
        {w.n3, "Number of new wires, die 3"},
        {w.cr3, "Compacting ratio, die 3"},
        {w.bd4, "Bore diameter, die 4"},
        {w.wd4, "Diameter of new wires, die 4"},
        {w.n4, "Number of new wires, die 4"},
        {w.cr4, "Compacting ratio, die 4"},
        {w.wa1, "Total wire area, die 1"},
        {w.ba1, "Bore area, die 1"},
        {w.wa2, "Total wire area, die 2"},
        {w.ba2, "Bore area, die 2"},
        {w.wa3, "Total wire area, die 3"},
        {w.ba3, "Bore area, die 3"},
        {w.wa4, "Total wire area, die 4"},
        {w.ba4, "Bore area, die 4"},
        {w.bd5, "Bore diameter, die 5"},
        {w.wd5, "Diameter of new wires, die 5"},
        {w.n5, "Number of new wires, die 5"},
        {w.cr5, "Compacting ratio, die 5"},
        {w.wa5, "Total wire area, die 5"},
        {w.ba5, "Bore area, die 5"},
        {w.DCR1_2, "Differential CR, dies 1 to 2"},
        {w.DCR2_3, "Differential CR, dies 2 to 3"},
        {w.DCR3_4, "Differential CR, dies 3 to 4"},
        {w.DCR4_5, "Differential CR, dies 4 to 5"},
    };
    ExpectNames(cases);
    // Every field of the window is in the table, each once.
    for (const toolkit::Edit* field : w.CalculationFields()) {
        SCOPED_TRACE(field->Name());
        EXPECT_EQ(std::count_if(cases.begin(), cases.end(),
                                [&](const NamedControl& c) { return c.control == field; }),
                  1);
    }
}

TEST_F(AccessibleNamesTest, ButtonsAreNamedByTheirCaptionsAsTheyRead) {
    const ui::TAdjForm& panel = AdjForm();
    // The expected texts hold no access marks, because a button's name is its caption with the
    // marks taken out.
    ExpectNames({
        {panel.ClearButton, "Clear All"},
        {panel.OpenButton, "Open Saved Calculation"},
        {panel.SaveAsButton, "Save As"},
        {panel.CloseButton, "Close"},
        {panel.SaveButton, "Save Calc."},
        {panel.PrintButton, "Print"},
        {AskChangesForm().DiscardButton, "Discard Changes"},
        {AskChangesForm().SaveButton, "Save Changes"},
        {TitleForm().ContinueButton, "Continue"},
        {SaveAsForm().CancelButton, "Cancel"},
        {SaveAsForm().SaveButton, "Save"},
        {ErrorDialog().OKButton, "OK"},
    });
}

TEST_F(AccessibleNamesTest, OtherControlsSayWhatTheyAreFor) {
    const ui::TAdjForm& panel = AdjForm();
    // These names say more than the control shows or hold where there is no caption to read, as
    // with the title fields, the size arrows and the log.
    ExpectNames({
        {panel.RadioButton1, "1 die"},
        {panel.RadioButton2, "2 dies"},
        {panel.RadioButton3, "3 dies"},
        {panel.RadioButton4, "4 dies"},
        {panel.RadioButton5, "5 dies"},
        {panel.SizeSpin, "Size"},
        {BitmapOpenSelectForm().PaintButton, "Paint Program (Runs Automatically)"},
        {BitmapOpenSelectForm().OtherButton,
         "Your Own Choice of Default Program (Does NOT Run Automatically)"},
        {TitleForm().TitleEdit, "Calculation title"},
        {SaveAsForm().TitleEdit, "Calculation name"},
        {LogForm().LogMemo, "Error log"},
    });
    // The description goes beyond the name "Size" and tells what the two arrows do.
    EXPECT_EQ(panel.SizeSpin->AccessibleDescription(),
              "Up enlarges the windows, down reduces them");
}

TEST_F(AccessibleNamesTest, LabelsAreReadAsTextAndNeedNoName) {
    for (const toolkit::Form* form : App().Forms()) {
        // Walks through the components of all windows and picks out the labels by their type, so a
        // label added later is checked without a change here.
        for (const auto& component : form->Components()) {
            if (const auto* label = dynamic_cast<const toolkit::Label*>(component.get())) {
                SCOPED_TRACE(label->Name());
                EXPECT_EQ(label->AccessibleName(), "");
            }
        }
    }
}

TEST_F(AccessibleNamesTest, AButtonsNameFollowsItsCaption) {
    // Has to be registered before AskOverwrite, which opens the dialog and returns once it is
    // closed. The dialog's other wording can be read only from inside this action.
    host.WhenModal("AskChangesForm", [&](toolkit::Form& shown) {
        EXPECT_EQ(shown.AccessibleName(), "FILE ALREADY EXISTS");
        EXPECT_EQ(AskChangesForm().DiscardButton->AccessibleName(), "Cancel");
        EXPECT_EQ(AskChangesForm().SaveButton->AccessibleName(), "Overwrite File");
        // Closes the dialog through its own button, so that AskOverwrite returns.
        host.Click(*AskChangesForm().DiscardButton);
    });
    AskChangesForm().AskOverwrite();
    // Both questions share one dialog. Once the overwrite question is answered, the button has its
    // usual caption again, and the name has followed it both ways.
    EXPECT_EQ(AskChangesForm().SaveButton->AccessibleName(), "Save Changes");
}

TEST_F(AccessibleNamesTest, EveryWindowIsNamedByItsCaption) {
    struct Case {
        const toolkit::Form* form;
        std::string name;
    };
    for (const Case& c : {
             Case{&AskChangesForm(), "CALCULATION CHANGED"},
             Case{&TitleForm(), "Calculation Title (Optional)"},
             Case{&SaveAsForm(), "Enter Desired Filename"},
             Case{&LogForm(), "Error Log"},
             Case{&BitmapOpenSelectForm(), "Print Using This Program"},
             Case{&AdjForm(), "ZE Vizaredeveza V2.0"},
         }) {
        SCOPED_TRACE(c.form->Name());
        EXPECT_EQ(c.form->AccessibleName(), c.name);
    }
    // The caption of this dialog comes from the first argument of Report, so it cannot stand in
    // the table above and is read while the dialog is shown.
    host.WhenModal("ErrorDialog", [&](toolkit::Form& shown) {
        EXPECT_EQ(shown.AccessibleName(), "FILE NOT FOUND");
        shown.Close();
    });
    ErrorDialog().Report("FILE NOT FOUND", "missing.cr not found");
}

TEST_F(WindowOwnerTest, ThePanelBelongsToTheCalculationWindowWhichBelongsToNone) {
    // Checked before the start has settled and again afterwards, because showing a window could
    // give it a new owner.
    EXPECT_EQ(AdjForm().OwnerWindow(), &Compact1());
    EXPECT_EQ(Compact1().OwnerWindow(), nullptr);
    SettleStart();
    EXPECT_EQ(AdjForm().OwnerWindow(), &Compact1()) << "showing the panel keeps its owner";
}

TEST_F(WindowOwnerTest, TheWindowsNameTheDesktopEntryTheyBelongTo) {
    EXPECT_EQ(host.ApplicationId(), "io.github.quorvanta.CompactingRatio");
}

TEST_F(WindowOwnerTest, AModalDialogBelongsToTheWindowActiveWhenItIsShown) {
    SettleStart();
    // Runs with the panel and the calculation window in turn. With a single one, an owner that is
    // fixed in the program would pass as well.
    for (toolkit::Form* shower : std::vector<toolkit::Form*>{&AdjForm(), &Compact1()}) {
        SCOPED_TRACE(shower->Name());
        App().Activate(*shower);
        // The owner is taken from the active window, so the rest of the round means nothing if the
        // activation did not work.
        ASSERT_EQ(App().ActiveForm(), shower);
        const toolkit::Form* ownerWhileShown = nullptr;
        host.WhenModal("ErrorDialog", [&](toolkit::Form& shown) {
            // Kept in a variable outside the action, so that it can be compared after the dialog
            // has closed.
            ownerWhileShown = shown.OwnerWindow();
            shown.Close();
        });
        ErrorDialog().Report("ERROR OPENING FILE", "File does not meet required format");
        EXPECT_EQ(ownerWhileShown, shower);
    }
}

}  // namespace
