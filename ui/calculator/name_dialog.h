#pragma once
// What the two name dialogs share: the name field, the clickable special characters for
// cable notation, the error line, and the character rule.

#include <string>
#include <vector>

#include "platform/toolkit/form.h"
#include "platform/toolkit/layout.h"
#include "ui/windows.h"

namespace ui {

class TNameDialog : public toolkit::Form {
  public:
    toolkit::Label* Label2 = nullptr;
    toolkit::Label* PhiLab = nullptr;
    toolkit::Label* SqLab = nullptr;
    toolkit::Label* CuLabel = nullptr;
    toolkit::Label* AlLabel = nullptr;
    toolkit::Label* ErrLab = nullptr;
    toolkit::Edit* TitleEdit = nullptr;

    void PhiLabClick();
    void SqLabClick();
    void CuLabelClick();
    void AlLabelClick();
    void TitleEditKeyDown(int& key, toolkit::ShiftState shift);

  protected:
    TNameDialog(Context& context, std::string name);
    // Binds the handlers the two dialogs share; after the controls are built.
    void BindSharedHandlers();
    // True when every character of the field may stand in a name; otherwise the error line
    // names the first one that may not.
    bool NameCharactersAllowed();

    Context& context_;

  private:
    void Insert(const char* atStart, const char* inside);
};

namespace name_dialog {

// Bold 16-pixel characters for the special-character labels, red 12-pixel for the error line.
toolkit::Font SpecialFont();
toolkit::Font ErrorFont();

// The controls of the special-character row: "Special Characters:" at labelLeft, top, then
// the four clickable labels from firstLeft on.
template <typename Window>
std::vector<toolkit::ControlLayout<Window>> SpecialCharacterRow(int labelLeft, int top,
                                                                int firstLeft);
template <typename Window>
toolkit::ControlLayout<Window> ErrorLine(int left, int top);

}  // namespace name_dialog

template <typename Window>
std::vector<toolkit::ControlLayout<Window>> name_dialog::SpecialCharacterRow(int labelLeft, int top,
                                                                             int firstLeft) {
    using Layout = toolkit::ControlLayout<Window>;
    // The special labels stand a little higher, so their larger characters share the line.
    const int specialTop = top - 4;
    const toolkit::Font special = SpecialFont();
    return {
        Layout(&Window::Label2, "Label2", "Special Characters:  ", {labelLeft, top, 0, 0}),
        Layout(&Window::PhiLab, "PhiLab", "\xD8", {firstLeft, specialTop, 0, 0}).WithFont(special),
        Layout(&Window::SqLab, "SqLab", "\xB2", {firstLeft + 28, specialTop, 0, 0})
            .WithFont(special),
        Layout(&Window::CuLabel, "CuLabel", " Cu", {firstLeft + 49, specialTop, 0, 0})
            .WithFont(special),
        Layout(&Window::AlLabel, "AlLabel", " Al", {firstLeft + 89, specialTop, 0, 0})
            .WithFont(special),
    };
}

template <typename Window>
toolkit::ControlLayout<Window> name_dialog::ErrorLine(int left, int top) {
    return toolkit::ControlLayout<Window>(&Window::ErrLab, "ErrLab", "", {left, top, 0, 0})
        .WithFont(ErrorFont());
}

}  // namespace ui
