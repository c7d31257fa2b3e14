#pragma once
// The calculation window: five columns of fields, one per die, recalculated every 400 ms.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/calculation_fields.h"
#include "core/calculation_file.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/timer.h"
#include "ui/calculation_view.h"
#include "ui/windows.h"

namespace ui {

class TCompact1 : public CalculationView, public toolkit::Form {
  public:
    explicit TCompact1(Context& context);

    // Labels, in creation order.
    toolkit::Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
                   *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    toolkit::Label *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr,
                   *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr;
    toolkit::Label *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr,
                   *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr;
    toolkit::Label *Label25 = nullptr, *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr,
                   *Label29 = nullptr, *Label30 = nullptr, *Label31 = nullptr, *Label32 = nullptr;
    toolkit::Label *Label33 = nullptr, *Label34 = nullptr, *Label35 = nullptr, *Label36 = nullptr,
                   *Label37 = nullptr, *Label38 = nullptr, *Label39 = nullptr, *Label40 = nullptr;
    toolkit::Label *Label41 = nullptr, *Label42 = nullptr, *Label43 = nullptr, *Label44 = nullptr,
                   *Label45 = nullptr, *Label46 = nullptr, *Label47 = nullptr, *Label48 = nullptr;
    toolkit::Label *Label49 = nullptr, *Label50 = nullptr, *Label51 = nullptr, *Label52 = nullptr,
                   *Label53 = nullptr, *Label54 = nullptr, *Label55 = nullptr, *Label56 = nullptr;
    toolkit::Label *Label57 = nullptr, *Label58 = nullptr, *Label59 = nullptr, *Label60 = nullptr,
                   *Label61 = nullptr, *dcr12a = nullptr, *dcr12b = nullptr, *dcr23a = nullptr;
    toolkit::Label *dcr23b = nullptr, *dcr34a = nullptr, *dcr34b = nullptr, *dcr45a = nullptr,
                   *dcr45b = nullptr, *CapLab = nullptr;
    // Edit fields, in creation order.
    toolkit::Edit *bd1 = nullptr, *wd1 = nullptr, *n1 = nullptr, *cr1 = nullptr, *bd2 = nullptr,
                  *wd2 = nullptr, *n2 = nullptr, *cr2 = nullptr;
    toolkit::Edit *bd3 = nullptr, *wd3 = nullptr, *n3 = nullptr, *cr3 = nullptr, *bd4 = nullptr,
                  *wd4 = nullptr, *n4 = nullptr, *cr4 = nullptr;
    toolkit::Edit *wa1 = nullptr, *ba1 = nullptr, *wa2 = nullptr, *ba2 = nullptr, *wa3 = nullptr,
                  *ba3 = nullptr, *wa4 = nullptr, *ba4 = nullptr;
    toolkit::Edit *bd5 = nullptr, *wd5 = nullptr, *n5 = nullptr, *cr5 = nullptr, *wa5 = nullptr,
                  *ba5 = nullptr, *DCR1_2 = nullptr, *DCR2_3 = nullptr;
    toolkit::Edit *DCR3_4 = nullptr, *DCR4_5 = nullptr;
    toolkit::Timer* Timer1 = nullptr;
    toolkit::Timer* Resize = nullptr;

    // The 34 edit fields in creation order.
    const std::array<toolkit::Edit*, core::kCalculationFieldCount>& CalculationFields() const {
        return calculationFields_;
    }

    void Timer1Timer();
    void ResizeTimer();
    void FormActivate();
    void FormClose();
    void FormKeyDown(int& key, toolkit::ShiftState shift);
    void FormKeyUp(int& key, toolkit::ShiftState shift);
    void FormMouseDown(toolkit::MouseButton button, toolkit::ShiftState shift, int x, int y);
    void wd1MouseDown(toolkit::MouseButton button, toolkit::ShiftState shift, int x, int y);
    void wd2MouseDown(toolkit::MouseButton button, toolkit::ShiftState shift, int x, int y);
    void wd3MouseDown(toolkit::MouseButton button, toolkit::ShiftState shift, int x, int y);
    void wd4MouseDown(toolkit::MouseButton button, toolkit::ShiftState shift, int x, int y);

    // The texts of the 34 fields, and the texts read from a file given to the first fields
    // (those beyond the last text keep theirs).
    core::FieldTexts FieldTexts() const override;
    core::ChainInputs Inputs() const override;
    void TakeFieldTexts(const std::vector<std::string>& texts);

    // The calculation as the other windows reach it (see CalculationView).
    const std::string& Caption() const override { return Form::Caption(); }
    std::string OwnFile() const override;
    const toolkit::Rect& Bounds() const override { return Form::Bounds(); }
    void LogLine(const std::string& line) override;
    void TakePlannedChain(const core::ChainInputs& inputs, int dieCount) override;
    // The calculator's commands that wrote the calculation, or may have moved its own file,
    // tell the other windows through these.
    using CalculationView::TellIfOwnFileChanged;
    using CalculationView::TellWritten;

    // The snapshot: the title at the bottom right of the window, and the picture of the
    // client area written as the snapshot file.
    void PlaceCapLab(const std::string& text,
                     const toolkit::Control::ForeignCharacters& typed = {});
    void SaveSnapshot();

    // Multiplies every window and control of the program by ScaleStep.
    void RescaleForms();
    // Moves the window to the screen's left or top edge where it does not fit the screen.
    void MoveOntoScreen();

  private:
    void CreateControls();
    void BindHandlers();
    void BindKeyboardMenus();
    void ApplyCalculation();
    // Right button on the wire field of a die: copy its text to the dies on its right.
    void FillWireDiameters(int die, toolkit::MouseButton button);
    // A file step of the first activation: a failure is shown and the activation goes on.
    bool RunFileStep(const std::function<void()>& step);
    // The working calculation from its file, or a new working file when there is none.
    void RestoreWorkingCalculation();

    Context& context_;
    std::array<toolkit::Edit*, core::kCalculationFieldCount> calculationFields_{};
    // What the last tick left, to tell the change listeners of a tick that changed it.
    core::FieldTexts tickedTexts_{};
    std::string tickedCaption_;
};

}  // namespace ui
