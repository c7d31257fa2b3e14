#include "ui/calculator/name_dialog.h"

#include "core/name_rules.h"

namespace ui {

namespace name_dialog {

toolkit::Font SpecialFont() {
    return {"MS Sans Serif", 16, true};
}

toolkit::Font ErrorFont() {
    return {"MS Sans Serif", 12, false, toolkit::colours::Red};
}

}  // namespace name_dialog

TNameDialog::TNameDialog(Context& context, std::string name)
    : Form(context.application, std::move(name)), context_(context) {}

void TNameDialog::BindSharedHandlers() {
    PhiLab->OnClick = [this] { PhiLabClick(); };
    SqLab->OnClick = [this] { SqLabClick(); };
    CuLabel->OnClick = [this] { CuLabelClick(); };
    AlLabel->OnClick = [this] { AlLabelClick(); };
    TitleEdit->OnKeyDown = [this](int& key, toolkit::ShiftState shift) {
        TitleEditKeyDown(key, shift);
    };
}

// The caret is the start of a selection, which stays after the inserted text; the error line
// is left as it stands.
void TNameDialog::Insert(const char* atStart, const char* inside) {
    const core::Insertion insertion =
        core::InsertAtCaret(TitleEdit->Text(), TitleEdit->SelStart(), atStart, inside);
    TitleEdit->SetText(insertion.text);
    TitleEdit->SetSelStart(insertion.caret);
}

void TNameDialog::PhiLabClick() {
    Insert(PhiLab->Caption().c_str(), PhiLab->Caption().c_str());
}

void TNameDialog::SqLabClick() {
    Insert(SqLab->Caption().c_str(), SqLab->Caption().c_str());
}

void TNameDialog::CuLabelClick() {
    Insert("Cu ", " Cu");
}

void TNameDialog::AlLabelClick() {
    Insert("Al ", " Al");
}

void TNameDialog::TitleEditKeyDown(int&, toolkit::ShiftState) {
    ErrLab->SetCaption("");
}

bool TNameDialog::NameCharactersAllowed() {
    const std::string upper = core::UpperCaseLetters(TitleEdit->Text());
    const std::optional<std::size_t> refused = core::CheckNameCharacters(upper);
    if (!refused) {
        return true;
    }
    // A character the character set cannot hold stands as "?" in the text; the error line
    // names it as it was typed.
    const std::string message = core::CannotUseMessage(upper.substr(*refused, 1));
    toolkit::Control::ForeignCharacters named;
    const auto typed = TitleEdit->Foreign().find(static_cast<int>(*refused));
    if (typed != TitleEdit->Foreign().end()) {
        named[static_cast<int>(message.size()) - 2] = typed->second;
    }
    ErrLab->SetCaption(message, std::move(named));
    return false;
}

}  // namespace ui
