#include "ui/calculator/error_dialog.h"

#include <algorithm>

#include "platform/toolkit/layout.h"

namespace ui {

namespace {
constexpr int kLabelMargin = 40;
constexpr int kMinimumWidth = 236;
constexpr int kScreenMargin = 2;

using Layout = toolkit::ControlLayout<TErrorDialog>;

// An ampersand in a message is shown as itself: labels mark no access keys.
const toolkit::Font kMessageFont{"Arial", 12, true, toolkit::colours::Black};

const Layout kControls[] = {
    Layout(&TErrorDialog::Label1, "Label1", "", {20, 8, 0, 0}).WithFont(kMessageFont),
    Layout(&TErrorDialog::Label2, "Label2", "", {20, 26, 0, 0}).WithFont(kMessageFont),
    // Centred at each showing.
    Layout(&TErrorDialog::OKButton, "OKButton", "&OK", {132, 44, 89, 23}).TabStop(0),
};

}  // namespace

TErrorDialog::TErrorDialog(Context& context)
    : Form(context.application, "ErrorDialog"), context_(context) {
    // A fixed dialog frame without title-bar buttons; the caption is the caller's heading.
    toolkit::ApplyFormLayout(*this, {.caption = "ErrorDialog",
                                     .left = 351,
                                     .top = 124,
                                     .clientWidth = 348,
                                     .clientHeight = 75,
                                     .keyPreview = true,
                                     .closeBox = false});
    toolkit::BuildControls<TErrorDialog>(*this, kControls);

    OnActivate = [this] { FormActivate(); };
    OnClose = [this] { FormClose(); };
    OnKeyUp = [this](int& key, toolkit::ShiftState shift) { FormKeyUp(key, shift); };
    OKButton->OnClick = [this] { OKButtonClick(); };
}

void TErrorDialog::Report(const std::string& heading, const std::string& message) {
    SetCaption(heading);
    Label1->SetCaption(message);
    ShowModal();
}

void TErrorDialog::FormActivate() {
    FitHeight();
    SetWidth(std::max(std::max(Label1->Width(), Label2->Width()) + kLabelMargin, kMinimumWidth));
    const int screenWidth = context_.application.ScreenSize().width;
    if (screenWidth < Left() + Width()) {
        SetLeft(screenWidth - Width() - kScreenMargin);
    }
    OKButton->SetLeft(Width() / 2 - OKButton->Width() / 2);
}

// The labels wrap where they would pass the screen, so that the dialog never gets wider than
// the screen; what lies below a label moves down by the label's further lines.
void TErrorDialog::FitHeight() {
    const int wrapWidth =
        std::max(0, context_.application.ScreenSize().width - kLabelMargin - 2 * kScreenMargin);
    Label1->SetWrapWidth(wrapWidth);
    Label2->SetWrapWidth(wrapWidth);
    const int oneLine = context_.application.host().LineHeight(Label1->GetFont());
    const int belowLabel1 = Label1->Height() - oneLine;
    MoveDown(belowLabel1, belowLabel1 + Label2->Height() - oneLine);
}

// Moves the second line and the button down from their places for one-line labels, and makes
// the dialog that much higher. The closed dialog has them at those places again, so that the
// Size arrows scale the dialog as it was laid out.
void TErrorDialog::MoveDown(int label2, int button) {
    Label2->SetTop(Label2->Top() + label2 - movedLabel2_);
    OKButton->SetTop(OKButton->Top() + button - movedButton_);
    SetClientSize(ClientWidth(), ClientHeight() + button - movedButton_);
    movedLabel2_ = label2;
    movedButton_ = button;
}

void TErrorDialog::FormClose() {
    MoveDown(0, 0);
    Label2->SetCaption("");
}

void TErrorDialog::FormKeyUp(int& key, toolkit::ShiftState) {
    if (key == toolkit::keys::Escape) {
        Close();
    }
}

void TErrorDialog::OKButtonClick() {
    Label2->Hide();
    Close();
}

}  // namespace ui
