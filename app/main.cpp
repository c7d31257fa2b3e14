// Compacting Ratio: starts the calculator on the desktop, or hands its file to the copy that
// runs already, and ends when its main window closes, when the desktop session ends or when
// a termination signal arrives. It reads one optional calculation file, -h or --help,
// --version, and -- as the end of the options.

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
#include "app/start_arguments.h"
#include "app/version.h"
#include "platform/os/system.h"
#include "platform/qt/desktop_host.h"
#include "platform/qt/desktop_running_copy.h"

namespace {

// The current folder as named on disk; empty when it is gone, and names then stay relative.
std::string CurrentFolder() {
    std::error_code error;
    return std::filesystem::current_path(error).string();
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
