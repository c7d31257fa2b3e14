#include "ui/calculator/calculation_storage.h"

#include "core/save_if_changed.h"
#include "platform/os/conductor_settings_file.h"
#include "platform/os/files.h"
#include "platform/os/system.h"
#include "ui/calculator/calculation_window.h"
#include "ui/calculator/error_log.h"
#include "ui/calculator/line_list_files.h"
#include "ui/calculator/save_question.h"

namespace ui {

namespace {

// The conductor settings go with the calculation to the file it is saved as. The copy's name
// is the program's, not the user's: a symbolic link in its place is refused with the error
// box, after the calculation itself has been saved.
void CopyConductorSettings(const std::string& from, const std::string& to) {
    const std::string settings = os::ConductorSettingsPath(from);
    if (from != to && os::FileExists(settings)) {
        os::ReplaceWholeFile(os::ConductorSettingsPath(to), os::ReadWholeFile(settings),
                             os::kOwnFile);
    }
}

// The program's windows, files and log as SaveIfChanged reaches them.
class WindowSaveEnvironment : public core::SaveEnvironment {
  public:
    explicit WindowSaveEnvironment(Context& context) : context_(context) {}

    bool FileExists(const std::string& path) override { return context_.system.FileExists(path); }
    void Load(core::LineList& lines, const std::string& path) override {
        LoadLineList(context_.system, lines, path);
    }
    // The working calculation is the program's own file and never written through a link; a
    // calculation file the user named or opened follows one.
    void Save(const core::LineList& lines, const std::string& path) override {
        SaveLineList(context_.system, lines, path,
                     path == context_.values.CurrentFile ? os::kOwnFile : os::kChosenFile);
        written_ = path;
    }
    // The lines hold a path as on disk, and ASCII around it.
    void LogLine(const std::string& line) override {
        context_.windows.LogForm->LogLine(os::ShownPath(line));
    }
    core::FieldTexts Fields() override { return context_.windows.Compact1->FieldTexts(); }
    bool AskSaveChanges() override { return context_.windows.AskChangesForm->AskSaveChanges(); }
    bool AskOverwrite() override { return context_.windows.AskChangesForm->AskOverwrite(); }
    const std::string& Written() const { return written_; }
    void TakeNewTitle() override {
        const std::string previous = OwnCalculationFile(context_);
        context_.windows.Compact1->SetCaption(context_.values.NewTitle);
        context_.values.OwnFile = written_;
        // Last, so that a copy that fails leaves the calculation saved under its new name.
        CopyConductorSettings(previous, written_);
    }

  private:
    Context& context_;
    std::string written_;
};

}  // namespace

std::string OwnCalculationFile(const Context& context) {
    return context.windows.Compact1->OwnFile();
}

void SaveIfChanged(Context& context, const std::string& path) {
    ProgramValues& values = context.values;
    TCompact1& calculation = *context.windows.Compact1;
    WindowSaveEnvironment environment(context);
    try {
        core::SaveIfChanged(path, {values.AskBeforeSaving, values.SaveAsMode}, values.DieCount,
                            *values.LineList, environment);
    } catch (...) {
        // A Save As whose settings could not follow has still made the new file its own.
        calculation.TellIfOwnFileChanged();
        throw;
    }
    if (!environment.Written().empty()) {
        calculation.TellWritten(environment.Written());
    }
    calculation.TellIfOwnFileChanged();
}

}  // namespace ui
