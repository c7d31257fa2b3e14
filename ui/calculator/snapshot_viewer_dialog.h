#pragma once
// The choice of the program that opens a snapshot: kept in its file across runs, in
// UsePaintViewer while the program runs, and changed in this dialog.

#include "platform/toolkit/form.h"
#include "ui/windows.h"

namespace ui {

// Reads the choice file into UsePaintViewer; a file whose first line is not "Paint" is
// written again as "Other", a missing or empty one as "Paint". Uses the shared line list.
void LoadViewerChoice(Context& context);

class TBitmapOpenSelectForm : public toolkit::Form {
  public:
    explicit TBitmapOpenSelectForm(Context& context);

    toolkit::RadioButton* PaintButton = nullptr;
    toolkit::RadioButton* OtherButton = nullptr;
    toolkit::Label* Label1 = nullptr;

    void FormActivate();
    void FormClose();
    void FormKeyUp(int& key, toolkit::ShiftState shift);

  private:
    Context& context_;
};

}  // namespace ui
