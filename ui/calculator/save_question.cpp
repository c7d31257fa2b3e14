/*
 * Asks a question with two buttons and turns the button pressed into a bool. Each button writes
 * DiscardChosen in the shared values and closes the form; AnsweredSecondButton shows the form
 * modally and reads that flag once it is back. The overwrite question uses the same form, with
 * other captions for one showing.
 */
#include "ui/calculator/save_question.h"

#include "platform/toolkit/layout.h"

namespace ui {

namespace {

using Layout = toolkit::ControlLayout<TAskChangesForm>;

// Used for building the controls and again after AskOverwrite, so the restored wording is the one
// designed.
constexpr const char* kChangedCaption = "CALCULATION CHANGED";
constexpr const char* kDiscardCaption = "&Discard Changes";
constexpr const char* kSaveCaption = "&Save Changes";

const Layout kControls[] = {
    Layout(&TAskChangesForm::DiscardButton, "DiscardButton", kDiscardCaption, {11, 16, 119, 25})
        .TabStop(0),
    Layout(&TAskChangesForm::SaveButton, "SaveButton", kSaveCaption, {150, 16, 119, 25}).TabStop(1),
};

}  // namespace

TAskChangesForm::TAskChangesForm(Context& context)
    : Form(context.application, "AskChangesForm"), context_(context) {
    // No title-bar buttons at all, and no key handling of its own.
    toolkit::ApplyFormLayout(*this, {.caption = kChangedCaption,
                                     .left = 336,
                                     .top = 215,
                                     .clientWidth = 285,
                                     .clientHeight = 52,
                                     .closeBox = false});
    toolkit::BuildControls<TAskChangesForm>(*this, kControls);
    DiscardButton->OnClick = [this] { DiscardButtonClick(); };
    SaveButton->OnClick = [this] { SaveButtonClick(); };
}

void TAskChangesForm::DiscardButtonClick() {
    context_.values.DiscardChosen = true;
    Close();
}

void TAskChangesForm::SaveButtonClick() {
    context_.values.DiscardChosen = false;
    Close();
}

bool TAskChangesForm::AnsweredSecondButton() {
    ShowModal();
    // False in DiscardChosen means the second button: Save Changes, or Overwrite File under the
    // other wording.
    return !context_.values.DiscardChosen;
}

bool TAskChangesForm::AskSaveChanges() {
    return AnsweredSecondButton();
}

bool TAskChangesForm::AskOverwrite() {
    SetWording("FILE ALREADY EXISTS", "&Cancel", "&Overwrite File");
    // The destructor puts the wording back after the answer has been read, and also when showing
    // the dialog throws.
    struct DesignedWordingAfter {
        TAskChangesForm& form;
        ~DesignedWordingAfter() { form.SetWording(kChangedCaption, kDiscardCaption, kSaveCaption); }
    } restore{*this};
    return AnsweredSecondButton();
}

void TAskChangesForm::SetWording(const char* caption, const char* discard, const char* save) {
    SetCaption(caption);
    DiscardButton->SetCaption(discard);
    SaveButton->SetCaption(save);
}

}  // namespace ui
