#pragma once
// The file-name dialog of Save As. It has no close box: it is left through Save, Cancel or
// Esc, and a close that the window system forces counts as Cancel.

#include "ui/calculator/name_dialog.h"

namespace ui {

class TSaveAsForm : public TNameDialog {
  public:
    explicit TSaveAsForm(Context& context);

    toolkit::Label* Label1 = nullptr;
    toolkit::Button* CancelButton = nullptr;
    toolkit::Button* SaveButton = nullptr;

    void FormActivate();
    void FormKeyUp(int& key, toolkit::ShiftState shift);
    void CancelButtonClick();
    void SaveButtonClick();
};

}  // namespace ui
