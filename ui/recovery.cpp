#include "ui/recovery.h"

#include <exception>

#include "core/save_if_changed.h"
#include "platform/os/files.h"
#include "ui/calculation_storage.h"
#include "ui/command_launcher.h"
#include "ui/cr1.h"
#include "ui/line_list_files.h"

namespace ui {

namespace {

// The close's comparison with the own file, without questions or log; its write goes to the
// recovery file instead of the own file.
class RecoveryEnvironment : public core::SaveEnvironment {
  public:
    RecoveryEnvironment(Context& context, std::string recoveryFile)
        : context_(context), recoveryFile_(std::move(recoveryFile)) {}

    const std::optional<std::string>& Written() const { return written_; }

    bool FileExists(const std::string& path) override { return context_.system.FileExists(path); }
    // An own file that cannot be read cannot show that the window matches it: the window is
    // kept all the same.
    void Load(core::LineList& lines, const std::string& path) override {
        try {
            LoadLineList(context_.system, lines, path);
        } catch (const std::exception&) {
            lines.Clear();
        }
    }
    void Save(const core::LineList& lines, const std::string&) override {
        SaveLineList(context_.system, lines, recoveryFile_);
        written_ = recoveryFile_;
    }
    void LogLine(const std::string&) override {}
    core::FieldTexts Fields() override { return context_.windows.Compact1->FieldTexts(); }
    // Never reached: the recovery sets no flag that asks or retitles.
    bool AskSaveChanges() override { return true; }
    bool AskOverwrite() override { return true; }
    void TakeNewTitle() override {}

  private:
    Context& context_;
    const std::string recoveryFile_;
    std::optional<std::string> written_;
};

}  // namespace

std::optional<std::string> CloseUnattended(Context& context) {
    // The guide goes whatever the recovery finds.
    context.system.DeleteFileQuietly(GuideBatchFile(context.values));
    RecoveryEnvironment environment(context,
                                    os::JoinPath(context.values.BaseFolder, kRecoveryFileName));
    // The program's own list and die count stay as they are; the recovery uses copies.
    core::LineList lines;
    int dieCount = context.values.DieCount;
    core::SaveIfChanged(OwnCalculationFile(context), {}, dieCount, lines, environment);
    return environment.Written();
}

}  // namespace ui
