#pragma once
// The question whether a changed calculation is to be saved; relabelled for a moment, whether
// an existing file is to be overwritten. Only its two buttons answer it.

#include "platform/toolkit/form.h"
#include "ui/windows.h"

namespace ui {

class TAskChangesForm : public toolkit::Form {
  public:
    explicit TAskChangesForm(Context& context);

    toolkit::Button* DiscardButton = nullptr;
    toolkit::Button* SaveButton = nullptr;

    void DiscardButtonClick();
    void SaveButtonClick();

    // "CALCULATION CHANGED": true when the user chose to save.
    bool AskSaveChanges();
    // "FILE ALREADY EXISTS": true when the user chose to overwrite. The designed wording is
    // back afterwards.
    bool AskOverwrite();

  private:
    void SetWording(const char* caption, const char* discard, const char* save);
    // Shows the question; the last answer stands when the dialog ends another way.
    bool AnsweredSecondButton();

    Context& context_;
};

}  // namespace ui
