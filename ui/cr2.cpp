/*
 * Runs the panel that sets the number of dies, clears fields, closes the calculation window and
 * switches between two scales. The radio buttons and a start timer lead to one routine, which sets
 * the other window's width, caption and visible columns and records the die count in the shared
 * values. The first activation shows the one-die layout, and the timer then applies the recorded
 * count. The panel reaches the calculation window's labels and fields through the context, so that
 * window must exist before a handler runs.
 */
#include "ui/cr2.h"

#include "core/layout_rules.h"
#include "ui/command_launcher.h"
#include "ui/cr1.h"

namespace ui {

namespace {

using toolkit::Button;
using toolkit::MouseButton;
using toolkit::RadioButton;
using toolkit::ShiftState;

// The pointer to member lets one loop create a button and store it under its name.
struct ButtonLayout {
    Button* TAdjForm::*member;
    const char* name;
    const char* caption;
    toolkit::Rect bounds;
};

// Push buttons in creation order; their tab order follows the radio buttons.
const ButtonLayout kButtons[] = {
    {&TAdjForm::ClearButton, "ClearButton", "Clear &All", {142, 7, 61, 20}},
    {&TAdjForm::OpenButton, "OpenButton", "&Open Saved Calculation", {5, 7, 129, 20}},
    {&TAdjForm::SaveAsButton, "SaveAsButton", "Save &As", {84, 32, 50, 20}},
    {&TAdjForm::CloseButton, "CloseButton", "&Close", {142, 32, 61, 20}},
    {&TAdjForm::SaveButton, "SaveButton", "&Save Calc.", {5, 32, 70, 20}},
    {&TAdjForm::PrintButton, "PrintButton", "&Print", {209, 7, 30, 20}},
};

// Indexed by the die count less one.
RadioButton* TAdjForm::*const kRadioButtons[] = {
    &TAdjForm::RadioButton1, &TAdjForm::RadioButton2, &TAdjForm::RadioButton3,
    &TAdjForm::RadioButton4, &TAdjForm::RadioButton5,
};

// Follows the spin button at 0 and the five radio buttons at 1 to 5, so the push buttons take 6 to
// 11. Another number of radio buttons needs another start.
constexpr int kFirstButtonTabOrder = 6;

}  // namespace

TAdjForm::TAdjForm(Context& context) : Form(context.application, "AdjForm"), context_(context) {
    SetCaption("ZE Vizaredeveza V2.0");
    KeyPreview = true;
    // The title bar has neither system menu nor close box, so no buttons at all.
    CloseBox = false;
    MinimizeBox = false;
    // A first position only; the calculation window's Resize timer moves the panel to just above
    // that window.
    SetBounds({125, 37, 0, 0});
    SetClientSize(244, 109);
    CreateControls();
    BindHandlers();
}

void TAdjForm::CreateControls() {
    SizeLabel = Add<toolkit::Label>("SizeLabel");
    SizeLabel->SetBounds({212, 57, 26, 16});
    SizeLabel->SetFont({"MS Sans Serif", 13});
    SizeLabel->SetCaption("Size");
    Label1 = Add<toolkit::Label>("Label1");
    Label1->SetBounds({66, 66, 119, 13});
    Label1->SetCaption("No. of Dies in Calculation");
    SizeSpin = Add<toolkit::SpinButton>("SizeSpin");
    SizeSpin->SetBounds({216, 32, 20, 25});
    SizeSpin->SetTabOrder(0);
    SizeSpin->SetTabStop(true);
    // The buttons stand 40 apart, from 29 for one die to 189 for five. kRadioButtons needs an
    // entry for each index this loop reaches.
    for (int index = 0; index < core::kMaxDies; ++index) {
        RadioButton* radio = Add<RadioButton>("RadioButton" + std::to_string(index + 1));
        radio->SetBounds({29 + 40 * index, 83, 30, 17});
        radio->SetCaption(std::to_string(index + 1));
        radio->SetTabOrder(index + 1);
        radio->SetTabStop(true);
        this->*kRadioButtons[index] = radio;
    }
    // Done before the handlers are bound, so this selection does not run ApplyDieCount while the
    // windows are still being built.
    RadioButton1->SetChecked(true);
    int tabOrder = kFirstButtonTabOrder;
    for (const ButtonLayout& layout : kButtons) {
        Button* button = Add<Button>(layout.name);
        button->SetBounds(layout.bounds);
        button->SetCaption(layout.caption);
        button->SetTabOrder(tabOrder++);
        button->SetTabStop(true);
        this->*layout.member = button;
    }
    Timer1 = Add<toolkit::Timer>("Timer1");
    Timer1->SetInterval(250);
    // Started by the first activation.
    Timer1->SetEnabled(false);
    OpenDialog1 = Add<toolkit::OpenDialog>("OpenDialog1");
}

void TAdjForm::BindHandlers() {
    OnActivate = [this] { FormActivate(); };
    OnKeyUp = [this](int& key, ShiftState shift) { FormKeyUp(key, shift); };
    RadioButton1->OnClick = [this] { RadioButton1Click(); };
    RadioButton2->OnClick = [this] { RadioButton2Click(); };
    RadioButton3->OnClick = [this] { RadioButton3Click(); };
    RadioButton4->OnClick = [this] { RadioButton4Click(); };
    RadioButton5->OnClick = [this] { RadioButton5Click(); };
    ClearButton->OnClick = [this] { ClearButtonClick(); };
    ClearButton->OnMouseUp = [this](MouseButton b, ShiftState s, int x, int y) {
        ClearButtonMouseUp(b, s, x, y);
    };
    CloseButton->OnClick = [this] { CloseButtonClick(); };
    SizeSpin->OnUpClick = [this] { SizeSpinUpClick(); };
    SizeSpin->OnDownClick = [this] { SizeSpinDownClick(); };
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

// The count must be from 1 to 5; 0 would read before the table.
RadioButton* TAdjForm::RadioButtonFor(int dieCount) const {
    return this->*kRadioButtons[dieCount - 1];
}

// ShowColumns goes by the selected radio button, not by this count, so the nested run matters. If
// the timer asks for 3 while button 1 is selected, the first pass still shows the differential
// fields for one die; selecting button 3 runs this again, and that pass shows the right two. The
// nested run finds its button already selected, which ends the recursion.
void TAdjForm::ApplyDieCount(int dieCount) {
    ProgramValues& values = context_.values;
    TCompact1& calculation = *context_.windows.Compact1;
    calculation.SetWidth(core::WindowWidthFor(dieCount, values.ScaleLevel));
    // While KeepTitle is set, a new die count leaves the window's caption as it is.
    if (!values.KeepTitle) {
        calculation.SetCaption(core::LayoutForDieCount(dieCount).caption);
    }
    ShowColumns(core::LabelLimitFor(dieCount, values.ScaleLevel));
    values.DieCount = dieCount;
    // Selecting a radio button that is not yet selected runs this handler once more, nested.
    RadioButtonFor(dieCount)->SetChecked(true);
}

void TAdjForm::RadioButton1Click() {
    ApplyDieCount(1);
}
void TAdjForm::RadioButton2Click() {
    ApplyDieCount(2);
}
void TAdjForm::RadioButton3Click() {
    ApplyDieCount(3);
}
void TAdjForm::RadioButton4Click() {
    ApplyDieCount(4);
}
void TAdjForm::RadioButton5Click() {
    ApplyDieCount(5);
}

// Hides the labels of the dies that are not chosen. Edit fields beyond the last chosen die are not
// hidden here; the window's width cuts them off.
void TAdjForm::ShowColumns(int limit) {
    TCompact1& w = *context_.windows.Compact1;
    const int band = core::CutOffBandFor(context_.values.ScaleLevel);
    for (const auto& component : w.Components()) {
        if (auto* label = dynamic_cast<toolkit::Label*>(component.get())) {
            // Shown first, so that labels hidden for a smaller count come back. Both bounds are
            // exclusive: with a limit of 200 and a band of 50, a label at 230 is hidden, but those
            // at 200 and 250 stay.
            label->Show();
            if (label->Left() > limit && label->Left() < limit + band) {
                label->Hide();
            }
        }
    }
    // All four are hidden first, then one fewer than the number of dies is shown, since each
    // compares two neighbouring dies.
    for (toolkit::Edit* field : {w.DCR1_2, w.DCR2_3, w.DCR3_4, w.DCR4_5}) {
        field->Hide();
    }
    if (RadioButton1->Checked()) {
        // The upper label after the last chosen die is hidden by name, whatever the limit did.
        // With five dies there is no such label.
        w.dcr12a->Hide();
    }
    if (RadioButton2->Checked()) {
        w.dcr23a->Hide();
        w.DCR1_2->Show();
    }
    if (RadioButton3->Checked()) {
        w.dcr34a->Hide();
        w.DCR1_2->Show();
        w.DCR2_3->Show();
    }
    if (RadioButton4->Checked()) {
        w.dcr45a->Hide();
        w.DCR1_2->Show();
        w.DCR2_3->Show();
        w.DCR3_4->Show();
    }
    if (RadioButton5->Checked()) {
        for (toolkit::Edit* field : {w.DCR1_2, w.DCR2_3, w.DCR3_4, w.DCR4_5}) {
            field->Show();
        }
    }
}

// Runs its work once, like the calculation window's activation.
void TAdjForm::FormActivate() {
    ProgramValues& values = context_.values;
    if (values.PanelActivated) {
        return;
    }
    TCompact1& calculation = *context_.windows.Compact1;
    // The panel always opens with the one-die layout; Timer1 applies DieCount later.
    calculation.SetWidth(core::WindowWidthFor(1, values.ScaleLevel));
    calculation.SetCaption(core::kShortCaption);
    ShowColumns(core::LabelLimitFor(1, values.ScaleLevel));
    // Cleared before the timer starts, so that the count it applies can set the caption.
    values.KeepTitle = false;
    Timer1->SetEnabled(true);
    values.PanelActivated = true;
}

void TAdjForm::Timer1Timer() {
    // Stopped first, so the recorded count is applied once.
    Timer1->SetEnabled(false);
    // Each handler sets DieCount to its own count, so at most one of them runs.
    for (int dieCount = core::kMinDies; dieCount <= core::kMaxDies; ++dieCount) {
        // A count outside the range matches nothing and leaves the one-die layout in place.
        if (context_.values.DieCount == dieCount) {
            ApplyDieCount(dieCount);
        }
    }
}

// Escape closes the calculation window, just as the Close button does, not this panel alone.
void TAdjForm::FormKeyUp(int& key, ShiftState) {
    if (key == toolkit::keys::Escape) {
        CloseButtonClick();
    }
    if (key == toolkit::keys::F2) {
        OpenUserGuide(context_.values, context_.system);
    }
}

// Clears the typed values and the results of all dies, including those outside the window's
// present width.
void TAdjForm::ClearButtonClick() {
    for (toolkit::Edit* field : context_.windows.Compact1->CalculationFields()) {
        field->Clear();
    }
}

// The right button clears only the fields that start at or beyond the window's width, those of the
// dies not chosen. At a width of 600, bd3 at 509 keeps its text and bd4 at 709 loses it.
void TAdjForm::ClearButtonMouseUp(MouseButton button, ShiftState, int, int) {
    if (button != MouseButton::Right) {
        return;
    }
    TCompact1& calculation = *context_.windows.Compact1;
    for (toolkit::Edit* field : calculation.CalculationFields()) {
        if (field->Left() >= calculation.Width()) {
            field->Clear();
        }
    }
}

void TAdjForm::CloseButtonClick() {
    context_.windows.Compact1->Close();
}

// There are two levels, one on each side of 1.2, so a click does nothing when the large scale is
// already set. The threshold avoids testing a float for equality.
void TAdjForm::SizeSpinUpClick() {
    ProgramValues& values = context_.values;
    if (values.ScaleLevel > 1.2f) {
        return;
    }
    // Step and level are changed together and before RescaleForms, so the shared values already
    // describe the new scale when the forms are resized.
    values.ScaleStep = core::kEnlargeStep;
    values.ScaleLevel = core::kLargeScale;
    TCompact1& calculation = *context_.windows.Compact1;
    calculation.RescaleForms();
    // The enlarged window may reach past the screen's edge.
    calculation.MoveOntoScreen();
}

void TAdjForm::SizeSpinDownClick() {
    ProgramValues& values = context_.values;
    if (values.ScaleLevel < 1.2f) {
        return;
    }
    values.ScaleStep = core::kReduceStep;
    values.ScaleLevel = core::kNormalScale;
    // No move is needed afterwards, as a smaller window reaches no further right or down.
    context_.windows.Compact1->RescaleForms();
}

}  // namespace ui
