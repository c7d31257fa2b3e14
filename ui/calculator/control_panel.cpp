#include "ui/calculator/control_panel.h"

#include "core/layout_rules.h"
#include "platform/toolkit/layout.h"
#include "ui/calculator/calculation_window.h"
#include "ui/calculator/command_launcher.h"
#include "ui/conductor/checks_window.h"

namespace ui {

namespace {

using toolkit::MouseButton;
using toolkit::RadioButton;
using toolkit::ShiftState;

using Layout = toolkit::ControlLayout<TAdjForm>;

// The panel's controls in creation order; the push buttons' tab order follows the radio
// buttons'. A radio button's caption is only its number: its name says what is counted.
const Layout kControls[] = {
    Layout(&TAdjForm::SizeLabel, "SizeLabel", "Size", {212, 57, 26, 16})
        .WithFont({"MS Sans Serif", 13}),
    Layout(&TAdjForm::Label1, "Label1", "No. of Dies in Calculation", {66, 66, 119, 13}),
    Layout(&TAdjForm::SizeSpin, "SizeSpin", "", {216, 32, 20, 25})
        .TabStop(0)
        .WithAccessibleName("Size")
        .WithAccessibleDescription("Up enlarges the windows, down reduces them"),
    Layout(&TAdjForm::RadioButton1, "RadioButton1", "1", {29, 83, 30, 17})
        .TabStop(1)
        .WithAccessibleName("1 die")
        .Checked(),
    Layout(&TAdjForm::RadioButton2, "RadioButton2", "2", {69, 83, 30, 17})
        .TabStop(2)
        .WithAccessibleName("2 dies"),
    Layout(&TAdjForm::RadioButton3, "RadioButton3", "3", {109, 83, 30, 17})
        .TabStop(3)
        .WithAccessibleName("3 dies"),
    Layout(&TAdjForm::RadioButton4, "RadioButton4", "4", {149, 83, 30, 17})
        .TabStop(4)
        .WithAccessibleName("4 dies"),
    Layout(&TAdjForm::RadioButton5, "RadioButton5", "5", {189, 83, 30, 17})
        .TabStop(5)
        .WithAccessibleName("5 dies"),
    Layout(&TAdjForm::ClearButton, "ClearButton", "Clear &All", {142, 7, 61, 20}).TabStop(6),
    Layout(&TAdjForm::OpenButton, "OpenButton", "&Open Saved Calculation", {5, 7, 129, 20})
        .TabStop(7),
    Layout(&TAdjForm::SaveAsButton, "SaveAsButton", "Save &As", {84, 32, 50, 20}).TabStop(8),
    Layout(&TAdjForm::CloseButton, "CloseButton", "&Close", {142, 32, 61, 20}).TabStop(9),
    Layout(&TAdjForm::SaveButton, "SaveButton", "&Save Calc.", {5, 32, 70, 20}).TabStop(10),
    Layout(&TAdjForm::PrintButton, "PrintButton", "&Print", {209, 7, 30, 20}).TabStop(11),
};

RadioButton* TAdjForm::*const kRadioButtons[] = {
    &TAdjForm::RadioButton1, &TAdjForm::RadioButton2, &TAdjForm::RadioButton3,
    &TAdjForm::RadioButton4, &TAdjForm::RadioButton5,
};

}  // namespace

TAdjForm::TAdjForm(Context& context) : Form(context.application, "AdjForm"), context_(context) {
    // The title bar has neither system menu nor close box, so no buttons at all.
    toolkit::ApplyFormLayout(*this, {.caption = "ZE Vizaredeveza V2.0",
                                     .left = 125,
                                     .top = 37,
                                     .clientWidth = 244,
                                     .clientHeight = 109,
                                     .keyPreview = true,
                                     .closeBox = false});
    toolkit::BuildControls<TAdjForm>(*this, kControls);
    SizeSpin->UpActionName = "Enlarge";
    SizeSpin->DownActionName = "Reduce";
    // The panel belongs to the calculation window: one program on the task bar, minimised
    // and restored together.
    SetOwnerWindow(context.windows.Compact1);
    Timer1 = Add<toolkit::Timer>("Timer1");
    Timer1->SetInterval(250);
    Timer1->SetEnabled(false);
    OpenDialog1 = Add<toolkit::OpenDialog>("OpenDialog1");
    OpenDialog1->Title = "Open Saved CR Calculation";
    OpenDialog1->InitialDir = context.values.BaseFolder;
    BindHandlers();
}

void TAdjForm::BindHandlers() {
    OnActivate = [this] { FormActivate(); };
    OnKeyUp = [this](int& key, ShiftState shift) { FormKeyUp(key, shift); };
    // A window manager may offer to close the panel all the same: that closes as Close does.
    OnForcedClose = [this] { CloseButtonClick(); };
    RadioButton1->OnClick = [this] { RadioButton1Click(); };
    RadioButton2->OnClick = [this] { RadioButton2Click(); };
    RadioButton3->OnClick = [this] { RadioButton3Click(); };
    RadioButton4->OnClick = [this] { RadioButton4Click(); };
    RadioButton5->OnClick = [this] { RadioButton5Click(); };
    ClearButton->OnClick = [this] { ClearButtonClick(); };
    ClearButton->OnMouseUp = [this](MouseButton b, ShiftState s, int x, int y) {
        ClearButtonMouseUp(b, s, x, y);
    };
    OpenButton->OnClick = [this] { OpenButtonClick(); };
    SaveButton->OnClick = [this] { SaveButtonClick(); };
    SaveAsButton->OnClick = [this] { SaveAsButtonClick(); };
    CloseButton->OnClick = [this] { CloseButtonClick(); };
    PrintButton->OnClick = [this] { PrintButtonClick(); };
    PrintButton->OnMouseUp = [this](MouseButton b, ShiftState s, int x, int y) {
        PrintButtonMouseUp(b, s, x, y);
    };
    // The Menu key offers what releasing the right button over these buttons does.
    ClearButton->ContextMenu = {
        {"Clear the Hidden Dies", [this] { ClearButtonMouseUp(MouseButton::Right, {}, 0, 0); }}};
    PrintButton->ContextMenu = {
        {"Choose the Viewer\x85", [this] { PrintButtonMouseUp(MouseButton::Right, {}, 0, 0); }}};
    SizeSpin->OnUpClick = [this] { SizeSpinUpClick(); };
    SizeSpin->OnDownClick = [this] { SizeSpinDownClick(); };
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

RadioButton* TAdjForm::RadioButtonFor(int dieCount) const {
    return this->*kRadioButtons[dieCount - 1];
}

void TAdjForm::ApplyDieCount(int dieCount) {
    ProgramValues& values = context_.values;
    TCompact1& calculation = *context_.windows.Compact1;
    calculation.SetWidth(core::WindowWidthFor(dieCount, values.ScaleLevel));
    if (!values.KeepTitle) {
        // A title saved as, not opened, gives way too, and the own file with it.
        calculation.SetCaption(core::LayoutForDieCount(dieCount).caption);
        calculation.TellIfOwnFileChanged();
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

void TAdjForm::ShowColumns(int limit) {
    TCompact1& w = *context_.windows.Compact1;
    const int band = core::CutOffBandFor(context_.values.ScaleLevel);
    for (const auto& component : w.Components()) {
        if (auto* label = dynamic_cast<toolkit::Label*>(component.get())) {
            label->Show();
            if (label->Left() > limit && label->Left() < limit + band) {
                label->Hide();
            }
        }
    }
    for (toolkit::Edit* field : {w.DCR1_2, w.DCR2_3, w.DCR3_4, w.DCR4_5}) {
        field->Hide();
    }
    if (RadioButton1->Checked()) {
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
    values.KeepTitle = false;
    Timer1->SetEnabled(true);
    values.PanelActivated = true;
}

void TAdjForm::Timer1Timer() {
    Timer1->SetEnabled(false);
    // Each handler sets DieCount to its own count, so at most one of them runs.
    for (int dieCount = core::kMinDies; dieCount <= core::kMaxDies; ++dieCount) {
        if (context_.values.DieCount == dieCount) {
            ApplyDieCount(dieCount);
        }
    }
    if (!startDone_) {
        startDone_ = true;
        if (OnStartDone) {
            OnStartDone();
        }
    }
}

void TAdjForm::FormKeyUp(int& key, ShiftState) {
    if (key == toolkit::keys::Escape) {
        CloseButtonClick();
    }
    if (key == toolkit::keys::F2) {
        OpenUserGuide(context_.values, context_.system);
    }
    if (key == toolkit::keys::F3) {
        ShowConductorChecks(context_);
    }
}

void TAdjForm::ClearButtonClick() {
    for (toolkit::Edit* field : context_.windows.Compact1->CalculationFields()) {
        field->Clear();
    }
}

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

void TAdjForm::SizeSpinUpClick() {
    ProgramValues& values = context_.values;
    if (values.ScaleLevel > 1.2f) {
        return;
    }
    values.ScaleStep = core::kEnlargeStep;
    values.ScaleLevel = core::kLargeScale;
    TCompact1& calculation = *context_.windows.Compact1;
    calculation.RescaleForms();
    calculation.MoveOntoScreen();
}

void TAdjForm::SizeSpinDownClick() {
    ProgramValues& values = context_.values;
    if (values.ScaleLevel < 1.2f) {
        return;
    }
    values.ScaleStep = core::kReduceStep;
    values.ScaleLevel = core::kNormalScale;
    context_.windows.Compact1->RescaleForms();
}

}  // namespace ui
