#include "ui/calculator/recovery.h"

#include <exception>
#include <stdexcept>
#include <string_view>

#include "core/save_if_changed.h"
#include "platform/os/recovery_file.h"
#include "platform/os/system.h"
#include "ui/calculator/calculation_storage.h"
#include "ui/calculator/calculation_window.h"
#include "ui/calculator/command_launcher.h"
#include "ui/calculator/line_list_files.h"

namespace ui {

namespace {

// The close's comparison with the own file, without questions or log; its write is taken
// instead of made.
class RecoveryEnvironment : public core::SaveEnvironment {
  public:
    explicit RecoveryEnvironment(Context& context) : context_(context) {}

    const std::optional<std::string>& Taken() const { return taken_; }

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
    void Save(const core::LineList& lines, const std::string&) override { taken_ = lines.Bytes(); }
    void LogLine(const std::string&) override {}
    core::FieldTexts Fields() override { return context_.windows.Compact1->FieldTexts(); }
    // Never reached: the recovery sets no flag that asks or retitles.
    bool AskSaveChanges() override { return true; }
    bool AskOverwrite() override { return true; }
    void TakeNewTitle() override {}

  private:
    Context& context_;
    std::optional<std::string> taken_;
};

constexpr std::string_view kAnnouncement =
    "The calculation open when the program was last ended is kept in ";
constexpr std::string_view kAnnouncementEnd = ". Open it with Open Saved Calculation.";

}  // namespace

std::optional<std::string> CalculationToKeep(Context& context) {
    RecoveryEnvironment environment(context);
    // The program's own list and die count stay as they are; the comparison uses copies.
    core::LineList lines;
    int dieCount = context.values.DieCount;
    core::SaveIfChanged(OwnCalculationFile(context), {}, dieCount, lines, environment);
    return environment.Taken();
}

std::optional<std::string> CloseUnattended(Context& context) {
    // The guide goes whatever the recovery finds.
    context.system.DeleteFileQuietly(GuideBatchFile(context.values));
    const std::optional<std::string> calculation = CalculationToKeep(context);
    if (!calculation) {
        return std::nullopt;
    }
    os::RecoveryFile file(context.values.BaseFolder);
    if (!file.Keep(*calculation)) {
        throw std::runtime_error("Cannot create file " + os::ShownPath(std::string(file.Path())));
    }
    return std::string(file.Path());
}

bool RecoveryReadiness::Refresh() {
    const std::string ownFile = OwnCalculationFile(context_);
    Seen now{context_.windows.Compact1->FieldTexts(), context_.values.DieCount, ownFile,
             os::StampOf(ownFile)};
    if (seen_ == now) {
        return false;
    }
    seen_ = std::move(now);
    calculation_ = CalculationToKeep(context_);
    return true;
}

void AnnounceRecoveries(Context& context) {
    const std::string list =
        os::JoinPath(context.values.BaseFolder, os::kUnannouncedRecoveriesFile);
    if (!context.system.FileExists(list)) {
        return;
    }
    std::string names;
    try {
        names = context.system.ReadWholeFile(list);
    } catch (const std::exception&) {
        return;
    }
    // Forgotten before the first box, so that no later start tells them again.
    context.system.DeleteFileQuietly(list);
    for (std::size_t start = 0; start < names.size();) {
        const std::size_t end = std::min(names.find('\n', start), names.size());
        const std::string name = names.substr(start, end - start);
        start = end + 1;
        if (!name.empty()) {
            context.application.ShowError(std::string(kAnnouncement) + os::ShownPath(name) +
                                          std::string(kAnnouncementEnd));
        }
    }
}

}  // namespace ui
