#pragma once
// The error dialog: one message under a heading, its width fitted to the message. A message
// wider than the screen wraps, and the dialog grows down by its further lines.

#include "platform/toolkit/form.h"
#include "ui/windows.h"

namespace ui {

class TErrorDialog : public toolkit::Form {
  public:
    explicit TErrorDialog(Context& context);

    toolkit::WrappingLabel* Label1 = nullptr;
    toolkit::WrappingLabel* Label2 = nullptr;
    toolkit::Button* OKButton = nullptr;

    // Shows heading and message modally; returns when the dialog has closed.
    void Report(const std::string& heading, const std::string& message);

    void FormActivate();
    void FormClose();
    void FormKeyUp(int& key, toolkit::ShiftState shift);
    void OKButtonClick();

  private:
    void FitHeight();
    void MoveDown(int label2, int button);

    Context& context_;
    // How far the second line and the button stand below their places for one-line labels.
    int movedLabel2_ = 0;
    int movedButton_ = 0;
};

}  // namespace ui
