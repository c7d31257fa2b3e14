/*
 * Shows a message under the caller's heading as a modal dialog. Report sets the heading and the
 * first label, then waits in ShowModal; the activation handler fits the window to the wider label,
 * so sizes are worked out at each showing. The second label is not set by Report, and closing
 * blanks it so that its text does not carry over.
 */
#include "ui/errordlg.h"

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
    // Labels 150 and 90 wide give 150 + 40 = 190, which the minimum raises to 236; a label 300
    // wide gives 340.
    SetWidth(std::max(std::max(Label1->Width(), Label2->Width()) + kLabelMargin, kMinimumWidth));
    const int screenWidth = context_.application.ScreenSize().width;
    // Checked after the width is set, as the wider window may now pass the screen's right edge. On
    // a screen 1024 wide, a window 340 wide moves to 1024 - 340 - 2 = 682.
    if (screenWidth < Left() + Width()) {
        SetLeft(screenWidth - Width() - kScreenMargin);
    }
    OKButton->SetLeft(Width() / 2 - OKButton->Width() / 2);
}

void TErrorDialog::FormClose() {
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
