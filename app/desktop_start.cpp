/*
 * Takes a desktop start from the home folder to the exit status. RunDesktopProgram first finds the
 * data folder, then makes the claim on it, and builds the Program only when that claim leaves this
 * copy to run. RunAsRunningCopy then sets up the openings, queues what the command line asked for,
 * connects the running copy's hand-overs and enters the event loop through RunWithEndings. The
 * hand-over handler is connected only while that loop runs.
 */
#include "app/desktop_start.h"

#include <exception>
#include <iostream>
#include <memory>

#include "app/desktop_ending.h"
#include "platform/os/plant_folder.h"
#include "platform/os/plant_folder_choice.h"
#include "platform/os/system.h"
#include "ui/calculator/outside_openings.h"
#include "ui/calculator/recovery.h"

namespace app {

int RunDesktopProgram(toolkit::Host& host, os::System& system,
                      const std::function<std::string()>& homeFolder,
                      const toolkit::WatchEndingsFunction& watchEndings,
                      const std::optional<std::string>& file,
                      const toolkit::ClaimRunningCopyFunction& claimRunningCopy, bool showChecks) {
    std::string dataFolder;
    try {
        dataFolder = os::DataFolder(homeFolder());
    } catch (const std::exception& error) {
        host.ShowErrorBox(kProgramTitle, error.what());
        return 1;
    }
    // Claimed before any window exists, so that a second start shows none.
    const auto runningCopy = claimRunningCopy
                                 ? claimRunningCopy(dataFolder, file.value_or(""), showChecks)
                                 : std::make_unique<toolkit::RunningCopy>();
    // Null means that the claim function left the work to another copy. A start without a claim
    // function gets a plain RunningCopy above, so it never ends here.
    if (!runningCopy) {
        return 0;
    }
    Program program(host, system, dataFolder);
    // The values live in the program, so this can only follow its construction; it comes before
    // any file is opened or checks are shown.
    program.Values().PlantFolder = os::PlantFolderAtStart(os::PlantFolderVariable(), dataFolder);
    return RunAsRunningCopy(program, *runningCopy, file, watchEndings, showChecks);
}

int RunAsRunningCopy(Program& program, toolkit::RunningCopy& runningCopy,
                     const std::optional<std::string>& file,
                     const toolkit::WatchEndingsFunction& watchEndings, bool showChecks) {
    ui::OutsideOpenings openings(program.Context());
    // Set before the requests below, so that it is in place whenever the start is done.
    openings.AtStartDone = [&program] { ui::AnnounceRecoveries(program.Context()); };
    if (showChecks) {
        openings.ShowChecks();
    }
    if (const std::string& failure = runningCopy.Failure(); !failure.empty()) {
        std::cerr << "compacting-ratio: " << failure << '\n';
        // The message names the socket as on disk; the log holds Windows-1252 texts.
        program.LogForm().LogLine(os::ShownPath(failure));
    }
    if (file) {
        openings.OpenAtStart(*file);
    }
    runningCopy.OnHandOver = [&openings](const std::string& path, bool checks) {
        openings.HandOver(path, checks);
    };
    const int status = RunWithEndings(program, watchEndings);
    // The handler refers to openings, a local that ends with this function, while runningCopy
    // belongs to the caller and lives on. Left connected, it would call into a destroyed object.
    runningCopy.OnHandOver = nullptr;
    return status;
}

}  // namespace app
