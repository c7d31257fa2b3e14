#include "ui/errordlg.h"

#include <algorithm>

namespace ui {

namespace {
constexpr int kLabelMargin = 40;
constexpr int kMinimumWidth = 236;
constexpr int kScreenMargin = 2;
}  // namespace

TErrorDialog::TErrorDialog(Context& context)
    : Form(context.application, "ErrorDialog"), context_(context) {
    SetCaption("ErrorDialog");
    KeyPreview = true;
    CloseBox = false;
    SetBounds({351, 124, 0, 0});
    SetClientSize(348, 75);
    const toolkit::Font message{"Arial", 12, true, toolkit::colours::Black};
    Label1 = Add<toolkit::Label>("Label1");
    Label2 = Add<toolkit::Label>("Label2");
    int top = 8;
    for (toolkit::Label* label : {Label1, Label2}) {
        label->SetBounds({20, top, 0, 0});
        label->SetFont(message);
        label->SetCaption("");
        top += 18;
    }
    OKButton = Add<toolkit::Button>("OKButton");
    OKButton->SetCaption("&OK");
    OKButton->SetBounds({(Width() - 89) / 2, 44, 89, 23});
    OKButton->SetTabOrder(0);
    OKButton->SetTabStop(true);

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
    SetWidth(std::max(std::max(Label1->Width(), Label2->Width()) + kLabelMargin, kMinimumWidth));
    const int screenWidth = context_.application.ScreenSize().width;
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
