#pragma once
// The title dialog: an optional title for the snapshot of an unnamed calculation.

#include "ui/calculator/name_dialog.h"

namespace ui {

class TTitleForm : public TNameDialog {
  public:
    explicit TTitleForm(Context& context);

    toolkit::Label* Label1 = nullptr;
    toolkit::Label* Label3 = nullptr;
    toolkit::Button* ContinueButton = nullptr;

    void FormActivate();
    void FormKeyUp(int& key, toolkit::ShiftState shift);
    void ContinueButtonClick();
};

}  // namespace ui
