/*
 * Lays out a dialog for an optional calculation title, which is left in TitleEdit. Continue closes
 * it only when NameCharactersAllowed accepts the text, while Esc and Enter close it from
 * FormKeyUp. No outcome is written to the shared values, and each activation clears the field, so
 * a text put there before the showing is lost.
 */
#include "ui/calculator/title_dialog.h"

namespace ui {

namespace {

using Layout = toolkit::ControlLayout<TTitleForm>;

std::vector<Layout> Controls() {
    std::vector<Layout> controls = {
        Layout(&TTitleForm::Label1, "Label1",
               "Optional - If desired, please enter a Title for this calculation", {24, 14, 0, 0}),
        Layout(&TTitleForm::Label3, "Label3", "( A-Z, a-z, 0-9, \xD8   \xB2   +   -   _   . )",
               {98, 34, 0, 0}),
        Layout(&TTitleForm::TitleEdit, "TitleEdit", "", {30, 66, 274, 21})
            .TabStop(0)
            .WithAccessibleName("Calculation title"),
        Layout(&TTitleForm::ContinueButton, "ContinueButton", "&Continue", {317, 62, 65, 25})
            .TabStop(1),
    };
    for (Layout& special : name_dialog::SpecialCharacterRow<TTitleForm>(46, 107, 180)) {
        controls.push_back(special);
    }
    controls.push_back(name_dialog::ErrorLine<TTitleForm>(44, 129));
    return controls;
}

}  // namespace

TTitleForm::TTitleForm(Context& context) : TNameDialog(context, "TitleForm") {
    toolkit::ApplyFormLayout(*this, {.caption = "Calculation Title (Optional)",
                                     .left = 378,
                                     .top = 64,
                                     .clientWidth = 391,
                                     .clientHeight = 152,
                                     .keyPreview = true});
    // Fills the control pointers, which are null before; the handlers below are set through them.
    toolkit::BuildControls<TTitleForm>(*this, Controls());
    BindSharedHandlers();
    OnActivate = [this] { FormActivate(); };
    OnKeyUp = [this](int& key, toolkit::ShiftState shift) { FormKeyUp(key, shift); };
    ContinueButton->OnClick = [this] { ContinueButtonClick(); };
}

// Every showing starts with an empty title and no error line.
void TTitleForm::FormActivate() {
    TitleEdit->Clear();
    ErrLab->SetCaption("");
}

// Esc and Enter close at once, without looking at the title.
void TTitleForm::FormKeyUp(int& key, toolkit::ShiftState) {
    if (key == toolkit::keys::Escape || key == toolkit::keys::Enter) {
        Close();
    }
}

void TTitleForm::ContinueButtonClick() {
    // An empty title is not tested for here, as Save As does for its name, because the title is
    // optional. When the characters are refused, the dialog stays open with the text still in the
    // field.
    if (NameCharactersAllowed()) {
        Close();
    }
}

}  // namespace ui
