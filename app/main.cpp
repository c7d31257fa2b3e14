// Compacting Ratio: starts the calculator on the desktop, or hands its file to the copy that
// runs already, and ends when its main window closes, when the desktop session ends or when
// a termination signal arrives. It reads one optional calculation file, -h or --help,
// --version, and -- as the end of the options; with --sheet it writes a calculation sheet and
// ends.

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "app/desktop_start.h"
#include "app/display_depth.h"
#include "app/sheet_command.h"
#include "app/start_arguments.h"
#include "app/version.h"
#include "platform/os/local_date.h"
#include "platform/os/locale_paper.h"
#include "platform/os/plant_folder.h"
#include "platform/os/system.h"
#include "platform/qt/desktop_host.h"
#include "platform/qt/desktop_running_copy.h"
#include "platform/qt/offscreen_run.h"
#include "platform/qt/sheet_pdf.h"

namespace {

// The current folder as named on disk; empty when it is gone, and names then stay relative.
std::string CurrentFolder() {
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

// The sheet is written on Qt's offscreen platform, never by a running copy, and touches
// nothing but its output. Qt starts only for the PDF, so a refusal before it says one line.
int WriteSheet(int argc, char* argv[], const app::SheetOptions& options) {
    app::SheetTools tools;
    tools.hash = qt_host::Sha256Text;
    const std::string creator = std::string("Compacting Ratio ") + app::kProgramVersion;
    tools.pdf = [&](const core::drawing::Drawing& drawing, const std::string& title,
                    const std::string& date) {
        std::string pdf;
        qt_host::RunOffscreen(argc, argv, [&] {
            pdf = qt_host::DrawingPdf(drawing, {title, creator, date});
            return 0;
        });
        return pdf;
    };
    tools.localePaper =
        os::PaperOfLocale() == os::LocalePaper::Letter ? report::Paper::Letter : report::Paper::A4;
    tools.sourceDateEpoch = os::SourceDateEpoch();
    tools.decimalSeparator = os::PosixSystem().DecimalSeparator();
    tools.today = os::LocalDateToday();
    tools.version = app::kProgramVersion;
    tools.plantVariable = os::PlantFolderVariable();
    try {
        tools.dataFolder = os::DataFolder(os::HomeFolder());
    } catch (const std::exception&) {
        // Without a home folder only --plant or the variable names a plant.
    }
    const app::SheetOutcome outcome = app::WriteSheetFile(options, tools);
    for (const std::string& warning : outcome.warnings) {
        std::cerr << "compacting-ratio: " << warning << '\n';
    }
    if (outcome.status != 0) {
        std::cerr << "compacting-ratio: " << outcome.reason << '\n';
    }
    return outcome.status;
}

}  // namespace

int main(int argc, char* argv[]) {
    const app::StartAction action = app::ChooseStartAction(
        std::vector<std::string>(argv + 1, argv + argc), CurrentFolder(), app::kProgramVersion);
    if (const auto* end = std::get_if<app::EndAtOnce>(&action)) {
        std::cout << end->output;
        std::cerr << end->errors;
        return end->status;
    }
    if (const auto* sheet = std::get_if<app::WriteSheet>(&action)) {
        return WriteSheet(argc, argv, sheet->options);
    }
    try {
        // The host comes first, so that even a missing home folder can be shown in a box.
        std::unique_ptr<toolkit::Host> host = qt_host::MakeDesktopHost();
        if (const std::optional<std::string> refusal =
                app::DisplayDepthRefusal(host->DisplayDepth())) {
            std::cerr << "compacting-ratio: " << *refusal << '\n';
            return 1;
        }
        os::PosixSystem system;
        const auto claimRunningCopy = [](const std::string& dataFolder, const std::string& path,
                                         bool showChecks) {
            return qt_host::ClaimRunningCopy(qt_host::RuntimeFolderOr(dataFolder),
                                             app::kApplicationId, path, showChecks);
        };
        const auto& run = std::get<app::RunCalculator>(action);
        return app::RunDesktopProgram(*host, system, os::HomeFolder, qt_host::WatchEndings,
                                      run.file, claimRunningCopy, run.showChecks);
    } catch (const std::exception& error) {
        std::cerr << "compacting-ratio: " << error.what() << '\n';
        return 1;
    }
}
