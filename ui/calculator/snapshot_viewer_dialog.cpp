#include "ui/calculator/snapshot_viewer_dialog.h"

#include "core/viewer_choice.h"
#include "platform/toolkit/layout.h"
#include "ui/calculator/line_list_files.h"

namespace ui {

namespace {

using Layout = toolkit::ControlLayout<TBitmapOpenSelectForm>;

// On Linux the first choice is the installed paint program rather than Microsoft Paint; the
// file keeps the word "Paint" for it. The second choice's caption goes on in the label below
// it, so its accessible name is the whole sentence.
const Layout kControls[] = {
    Layout(&TBitmapOpenSelectForm::PaintButton, "PaintButton", "Paint Program (Runs Automatically)",
           {25, 28, 300, 17})
        .TabStop(0)
        .Checked(),
    Layout(&TBitmapOpenSelectForm::OtherButton, "OtherButton",
           "Your Own Choice of Default Program (Does NOT", {25, 60, 330, 17})
        .TabStop(1)
        .WithAccessibleName("Your Own Choice of Default Program (Does NOT Run Automatically)"),
    Layout(&TBitmapOpenSelectForm::Label1, "Label1", "Run Automatically)", {222, 80, 0, 0}),
};

void WriteViewerChoice(Context& context) {
    ProgramValues& values = context.values;
    core::FillViewerChoice(*values.LineList, values.UsePaintViewer);
    SaveLineList(context.system, *values.LineList, values.ViewerChoiceFile);
}

}  // namespace

void LoadViewerChoice(Context& context) {
    ProgramValues& values = context.values;
    core::ViewerChoiceReading reading = core::ViewerChoiceReading::NoLine;
    if (context.system.FileExists(values.ViewerChoiceFile)) {
        LoadLineList(context.system, *values.LineList, values.ViewerChoiceFile);
        reading = core::ReadViewerChoice(*values.LineList);
    }
    values.UsePaintViewer = reading != core::ViewerChoiceReading::Other;
    if (reading != core::ViewerChoiceReading::Paint) {
        WriteViewerChoice(context);
    }
}

TBitmapOpenSelectForm::TBitmapOpenSelectForm(Context& context)
    : Form(context.application, "BitmapOpenSelectForm"), context_(context) {
    toolkit::ApplyFormLayout(*this, {.caption = "Print Using This Program",
                                     .left = 377,
                                     .top = 212,
                                     .clientWidth = 369,
                                     .clientHeight = 108,
                                     .keyPreview = true});
    toolkit::BuildControls<TBitmapOpenSelectForm>(*this, kControls);
    OnActivate = [this] { FormActivate(); };
    OnClose = [this] { FormClose(); };
    OnKeyUp = [this](int& key, toolkit::ShiftState shift) { FormKeyUp(key, shift); };
}

// Every showing reads the file again, so a change made to it meanwhile shows. The focus
// stands on the choice shown, as the group's one tab stop.
void TBitmapOpenSelectForm::FormActivate() {
    LoadViewerChoice(context_);
    toolkit::RadioButton* shown = context_.values.UsePaintViewer ? PaintButton : OtherButton;
    shown->SetChecked(true);
    SetActiveControl(shown);
}

// The choice is taken before the file is written; a write that fails is reported and the
// dialog closes all the same, so it never becomes impossible to close.
void TBitmapOpenSelectForm::FormClose() {
    context_.values.UsePaintViewer = PaintButton->Checked();
    context_.application.Dispatch([this] { WriteViewerChoice(context_); });
}

void TBitmapOpenSelectForm::FormKeyUp(int& key, toolkit::ShiftState) {
    if (key == toolkit::keys::Escape) {
        Close();
    }
}

}  // namespace ui
