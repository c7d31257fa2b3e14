#pragma once
// The control panel above the calculation window: the number of dies, the display size and
// the commands on the calculation as a whole.

#include <functional>
#include <string>

#include "core/die_chain.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/open_dialog.h"
#include "platform/toolkit/timer.h"
#include "ui/windows.h"

namespace ui {

class TAdjForm : public toolkit::Form {
  public:
    explicit TAdjForm(Context& context);

    toolkit::Label* SizeLabel = nullptr;
    toolkit::Label* Label1 = nullptr;
    toolkit::SpinButton* SizeSpin = nullptr;
    toolkit::RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                         *RadioButton4 = nullptr, *RadioButton5 = nullptr;
    toolkit::Button* ClearButton = nullptr;
    toolkit::Button* OpenButton = nullptr;
    toolkit::Button* SaveAsButton = nullptr;
    toolkit::Button* CloseButton = nullptr;
    toolkit::Button* SaveButton = nullptr;
    toolkit::Button* PrintButton = nullptr;
    toolkit::Timer* Timer1 = nullptr;
    toolkit::OpenDialog* OpenDialog1 = nullptr;

    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    // Shows the calculation window's labels and differential fields for the selected count.
    void ShowColumns(int limit);
    void FormActivate();
    void Timer1Timer();
    void FormKeyUp(int& key, toolkit::ShiftState shift);
    void ClearButtonClick();
    void ClearButtonMouseUp(toolkit::MouseButton button, toolkit::ShiftState shift, int x, int y);
    void OpenButtonClick();
    // Open's first step: a changed calculation is offered for saving in its own file.
    void OfferToSaveBeforeOpen();
    // Open's steps after its dialog: reports a missing file or one that is no calculation,
    // else shows the file's calculation under its title and applies its die count later.
    void OpenCalculationFile(const std::string& path);
    // A planned chain replaces the calculation as Open does: the save question first, then
    // the chain's inputs under the generic caption, its die count applied at the next tick.
    void TakePlannedChain(const core::ChainInputs& inputs, int dieCount);
    void SaveButtonClick();
    void SaveAsButtonClick();
    void CloseButtonClick();
    void PrintButtonClick();
    void PrintButtonMouseUp(toolkit::MouseButton button, toolkit::ShiftState shift, int x, int y);
    void SizeSpinUpClick();
    void SizeSpinDownClick();

    // Runs once, when the first tick of Timer1 has applied the die count: by then the
    // calculation window has restored the working calculation and the panel its caption.
    std::function<void()> OnStartDone;

  private:
    void BindHandlers();
    // Width, caption, columns and DieCount for dieCount, then the radio button of that count.
    void ApplyDieCount(int dieCount);
    toolkit::RadioButton* RadioButtonFor(int dieCount) const;
    // Shows the error dialog with a heading and a message.
    void ReportError(const std::string& heading, const std::string& message);

    Context& context_;
    bool startDone_ = false;
};

}  // namespace ui
