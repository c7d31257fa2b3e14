/*
 * Lays out a dialog that asks for a file name and leaves the outcome in the shared values:
 * SaveAsCancelled tells whether the name in TitleEdit is to be used. The controls are described in
 * a list, built from it and then given their handlers. Save closes the dialog only for a non-empty
 * name whose characters pass NameCharactersAllowed. Cancel, Esc and a forced close all run
 * CancelButtonClick.
 */
#include "ui/calculator/save_as_dialog.h"

namespace ui {

namespace {

using Layout = toolkit::ControlLayout<TSaveAsForm>;

std::vector<Layout> Controls() {
    const toolkit::Font bold{"MS Sans Serif", 11, true};
    std::vector<Layout> controls = {
        Layout(&TSaveAsForm::Label1, "Label1",
               "Enter a Name for this calculation ( A-Z, a-z, 0-9, \xD8   \xB2   +   -   _   . )",
               {8, 14, 0, 0}),
        Layout(&TSaveAsForm::TitleEdit, "TitleEdit", "", {31, 43, 274, 21})
            .TabStop(2)
            .WithAccessibleName("Calculation name"),
    };
    for (Layout& special : name_dialog::SpecialCharacterRow<TSaveAsForm>(47, 84, 181)) {
        controls.push_back(special);
    }
    controls.push_back(name_dialog::ErrorLine<TSaveAsForm>(35, 130));
    // Cancel comes first in the tab order, so the dialog opens with the focus on it.
    controls.push_back(
        Layout(&TSaveAsForm::CancelButton, "CancelButton", "&Cancel", {226, 130, 75, 25})
            .WithFont(bold)
            .TabStop(0));
    controls.push_back(Layout(&TSaveAsForm::SaveButton, "SaveButton", "&Save", {314, 130, 75, 25})
                           .WithFont(bold)
                           .TabStop(1));
    return controls;
}

}  // namespace

TSaveAsForm::TSaveAsForm(Context& context) : TNameDialog(context, "SaveAsForm") {
    toolkit::ApplyFormLayout(*this, {.caption = "Enter Desired Filename",
                                     .left = 174,
                                     .top = 137,
                                     .clientWidth = 399,
                                     .clientHeight = 168,
                                     .keyPreview = true,
                                     .closeBox = false});
    // The button pointers are null until this call has built the controls, so the OnClick lines
    // must stay below it.
    toolkit::BuildControls<TSaveAsForm>(*this, Controls());
    BindSharedHandlers();
    OnActivate = [this] { FormActivate(); };
    OnKeyUp = [this](int& key, toolkit::ShiftState shift) { FormKeyUp(key, shift); };
    OnForcedClose = [this] { CancelButtonClick(); };
    CancelButton->OnClick = [this] { CancelButtonClick(); };
    SaveButton->OnClick = [this] { SaveButtonClick(); };
}

// The name field keeps what the caller put there.
void TSaveAsForm::FormActivate() {
    ErrLab->SetCaption("");
}

void TSaveAsForm::FormKeyUp(int& key, toolkit::ShiftState) {
    if (key == toolkit::keys::Escape) {
        CancelButtonClick();
    }
}

void TSaveAsForm::CancelButtonClick() {
    // Set before Close, so that the answer already stands when the dialog ends.
    context_.values.SaveAsCancelled = true;
    Close();
}

// A name of blanks only is not empty and passes.
void TSaveAsForm::SaveButtonClick() {
    if (TitleEdit->Text().empty()) {
        // The dialog stays open and SaveAsCancelled keeps its earlier value, as it does when the
        // characters are refused below.
        ErrLab->SetCaption("Cannot Save an Empty Filename");
        return;
    }
    if (NameCharactersAllowed()) {
        context_.values.SaveAsCancelled = false;
        Close();
    }
}

}  // namespace ui
