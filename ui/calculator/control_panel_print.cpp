// Print on the panel: the full snapshot of the calculation window, titled, on the clipboard,
// and opened in the paint program when that is the viewer choice.

#include "core/title_rules.h"
#include "ui/calculator/calculation_window.h"
#include "ui/calculator/command_launcher.h"
#include "ui/calculator/control_panel.h"
#include "ui/calculator/snapshot_viewer_dialog.h"
#include "ui/calculator/title_dialog.h"

namespace ui {

// A failed write ends the snapshot there: the title stays on the label, nothing goes to the
// clipboard and no program starts.
void TAdjForm::PrintButtonClick() {
    TCompact1& calculation = *context_.windows.Compact1;
    toolkit::Edit& title = *context_.windows.TitleForm->TitleEdit;
    if (core::IsUnnamedCalculation(calculation.Caption())) {
        context_.windows.TitleForm->ShowModal();
        calculation.PlaceCapLab(title.Text(), title.Foreign());
    } else {
        calculation.PlaceCapLab(calculation.Caption());
    }
    calculation.SaveSnapshot();
    title.SetText(calculation.CapLab->Caption());
    title.SelectAll();
    if (!title.Text().empty()) {
        context_.application.host().SetClipboardText(title.Text());
    }
    calculation.CapLab->SetCaption("");
    if (context_.values.UsePaintViewer) {
        RunCommand(context_.system, "MSPaint " + SnapshotFile(context_.values));
    }
}

// The right button asks for the viewer first; a left click has made its snapshot already.
void TAdjForm::PrintButtonMouseUp(toolkit::MouseButton button, toolkit::ShiftState, int, int) {
    if (button != toolkit::MouseButton::Right) {
        return;
    }
    context_.windows.BitmapOpenSelectForm->ShowModal();
    PrintButtonClick();
}

}  // namespace ui
