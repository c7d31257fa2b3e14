/*
 * Keeps a running text log in a memo that fills its own window. The constructor lays out the form,
 * builds the panel and memo from the table, and only then binds the handlers. Lines go straight
 * into the memo, and each activation moves the caret to the end of what has gathered.
 */
#include "ui/calculator/error_log.h"

#include "platform/toolkit/layout.h"

namespace ui {

namespace {

using Layout = toolkit::ControlLayout<TLogForm>;

const Layout kControls[] = {
    Layout(&TLogForm::Panel1, "Panel1", "", {4, 5, 541, 316}),
    Layout(&TLogForm::LogMemo, "LogMemo", "", {12, 13, 518, 292})
        .WithFont({"Courier New", 12, false, toolkit::colours::Purple})
        .TabStop(0)
        .InPanel(&TLogForm::Panel1)
        .WithAccessibleName("Error log"),
};

}  // namespace

TLogForm::TLogForm(Context& context) : Form(context.application, "LogForm") {
    // With keyPreview the form gets key events while the memo has the focus, which FormKeyUp needs
    // for Escape.
    toolkit::ApplyFormLayout(*this, {.caption = "Error Log",
                                     .left = 200,
                                     .top = 99,
                                     .clientWidth = 555,
                                     .clientHeight = 325,
                                     .keyPreview = true});
    toolkit::BuildControls<TLogForm>(*this, kControls);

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
    // With everything selected, the selection length is the text length: 120 characters put the
    // caret at 120, after the last one.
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
