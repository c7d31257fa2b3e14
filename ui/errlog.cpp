/*
 * Keeps a running log in a memo inside a small window. Callers append lines, each activation
 * brings the newest text into view, and Esc closes the window.
 */
#include "ui/errlog.h"

namespace ui {

TLogForm::TLogForm(Context& context) : Form(context.application, "LogForm") {
    SetCaption("Error Log");
    KeyPreview = true;
    SetBounds({200, 99, 0, 0});
    SetClientSize(555, 325);
    Panel1 = Add<toolkit::Panel>("Panel1");
    Panel1->SetBounds({4, 5, 541, 316});
    LogMemo = Add<toolkit::Memo>("LogMemo", Panel1);
    LogMemo->SetBounds({12, 13, 518, 292});
    LogMemo->SetFont({"Courier New", 12, false, toolkit::colours::Purple});
    LogMemo->SetTabOrder(0);
    LogMemo->SetTabStop(true);

    OnActivate = [this] { FormActivate(); };
    OnKeyUp = [this](int& key, toolkit::ShiftState shift) { FormKeyUp(key, shift); };
}

void TLogForm::LogLine(const std::string& line) {
    LogMemo->AddLine(line);
}

void TLogForm::FormActivate() {
    // The last lines come into view, and typing goes on at the end.
    LogMemo->Hide();
    LogMemo->SelectAll();
    // With everything selected, the selection length equals the length of the text, so the new
    // start position is the end of the log.
    LogMemo->SetSelStart(LogMemo->SelLength());
    LogMemo->Show();
    SetActiveControl(LogMemo);
}

void TLogForm::FormKeyUp(int& key, toolkit::ShiftState) {
    if (key == toolkit::keys::Escape) {
        Close();
    }
}

}  // namespace ui
