// The panel's commands on the calculation as a whole: open, save, save as, close.

#include "core/calculation_file.h"
#include "core/layout_rules.h"
#include "core/numbers.h"
#include "core/title_rules.h"
#include "platform/os/files.h"
#include "platform/os/system.h"
#include "ui/calculator/calculation_storage.h"
#include "ui/calculator/calculation_window.h"
#include "ui/calculator/control_panel.h"
#include "ui/calculator/error_dialog.h"
#include "ui/calculator/line_list_files.h"
#include "ui/calculator/save_as_dialog.h"

namespace ui {

void TAdjForm::ReportError(const std::string& heading, const std::string& message) {
    context_.windows.ErrorDialog->Report(heading, message);
}

// The save question comes before the file dialog, so a save made there stands even when the dialog
// is then cancelled. Only a confirmed dialog goes on to OpenCalculationFile, which does its own
// checks of the path.
void TAdjForm::OpenButtonClick() {
    OfferToSaveBeforeOpen();
    context_.values.KeepTitle = false;

    OpenDialog1->Filter = "ZE Vizaredeveza|*.CRC";
    OpenDialog1->FilterIndex = 1;
    OpenDialog1->DefaultExt = "CRC";
    // The same dialog object serves each opening, so the name left from the previous one is
    // cleared first.
    OpenDialog1->FileName.clear();
    if (OpenDialog1->Execute()) {
        OpenCalculationFile(OpenDialog1->FileName);
    }
}

void TAdjForm::OfferToSaveBeforeOpen() {
    ProgramValues& values = context_.values;
    // The open goes on after either answer.
    values.AskBeforeSaving = true;
    // The mode travels to SaveIfChanged through the shared values, not as arguments, so both flags
    // must be set before the call. The question is switched off again afterwards.
    values.SaveAsMode = false;
    SaveIfChanged(context_, OwnCalculationFile(context_));
    values.AskBeforeSaving = false;
}

void TAdjForm::TakePlannedChain(const core::ChainInputs& inputs, int dieCount) {
    OfferToSaveBeforeOpen();
    ProgramValues& values = context_.values;
    TCompact1& calculation = *context_.windows.Compact1;
    const auto& fields = calculation.CalculationFields();
    // Runs over all core::kDieCount places, not just the first dieCount, so texts of the previous
    // calculation are overwritten in the places beyond the chain too. The place table turns a
    // die's index into the indexes of its bore, wire and count fields.
    for (int die = 0; die < core::kDieCount; ++die) {
        const core::DieFields& place = core::kDieFields[die];
        fields[place.bore]->SetText(inputs[die].bore);
        fields[place.wire]->SetText(inputs[die].wire);
        fields[place.count]->SetText(inputs[die].count);
    }
    // Unnamed, so that its own file is the working file, which it now differs from.
    values.KeepTitle = false;
    values.DieCount = dieCount;
    calculation.SetCaption(core::LayoutForDieCount(dieCount).caption);
    Timer1->SetEnabled(true);
    calculation.TellIfOwnFileChanged();
}

// Both early returns come before the die count, fields, caption and own file are touched, so a
// refused file leaves the shown calculation as it was. The shared line list, however, has already
// been reloaded when the format is rejected.
void TAdjForm::OpenCalculationFile(const std::string& path) {
    ProgramValues& values = context_.values;
    TCompact1& calculation = *context_.windows.Compact1;
    if (!context_.system.FileExists(path)) {
        ReportError("FILE NOT FOUND", os::ShownPath(path) + " not found");
        return;
    }
    core::LineList& lines = *values.LineList;
    // A line too long for any reader leaves the list empty, which the open rejects.
    LoadLineList(context_.system, lines, path);
    const std::optional<core::CalculationContent> opened = core::ReadForOpen(lines);
    if (!opened) {
        ReportError("ERROR OPENING FILE", "File does not meet required format");
        return;
    }
    // The count is only stored here; the timer enabled below applies it to the panel at its tick.
    values.DieCount = opened->dieCount;
    calculation.TakeFieldTexts(opened->fieldTexts);
    values.KeepTitle = true;
    Timer1->SetEnabled(true);
    // The title is the file's name without its extension, wherever the file lies, and the file
    // opened is the calculation's own file.
    calculation.SetCaption(core::TitleFromFileName(os::ShownPath(os::FileNameOf(path))));
    values.OwnFile = path;
    calculation.TellIfOwnFileChanged();
}

// Saves to the calculation's own file without asking.
void TAdjForm::SaveButtonClick() {
    ProgramValues& values = context_.values;
    const std::string path = OwnCalculationFile(context_);
    values.AskBeforeSaving = false;
    values.SaveAsMode = false;
    SaveIfChanged(context_, path);
}

void TAdjForm::SaveAsButtonClick() {
    ProgramValues& values = context_.values;
    TSaveAsForm& dialog = *context_.windows.SaveAsForm;
    // An unnamed calculation starts with an empty title field, so its generic caption is not
    // offered as a name.
    const std::string& caption = context_.windows.Compact1->Caption();
    dialog.TitleEdit->SetText(core::IsUnnamedCalculation(caption) ? "" : caption);
    dialog.ShowModal();
    // A cancelled dialog returns before any of the save flags or the new title change.
    if (values.SaveAsCancelled) {
        return;
    }
    // The trimmed name serves twice: as the new title and as the source of the file name, which is
    // placed in the base folder.
    const std::string name(core::TrimControlAndBlank(dialog.TitleEdit->Text()));
    values.AskBeforeSaving = false;
    values.SaveAsMode = true;
    values.NewTitle = name;
    SaveIfChanged(context_,
                  os::JoinPath(values.BaseFolder, os::DiskName(core::FileNameForTitle(name))));
}

void TAdjForm::CloseButtonClick() {
    // Closes the calculation window, not this panel.
    context_.windows.Compact1->Close();
}

}  // namespace ui
