#pragma once
// What main() does once the desktop host exists, so that tests can run it on a host of
// their own.

#include <functional>
#include <optional>
#include <string>

#include "app/program.h"
#include "platform/os/system.h"
#include "platform/toolkit/desktop_ending.h"
#include "platform/toolkit/host.h"
#include "platform/toolkit/single_instance.h"

namespace app {

// Finds the data folder in the home folder that homeFolder names (it throws when there is
// none: the reason then shows in the host's error box and the status is 1). When another copy
// runs for the user, hands file (a path on disk) to it and answers 0 at once; else builds the
// program on the data folder and runs it as the running copy. Without claimRunningCopy the
// program runs with no channel to other copies. showChecks asks for the conductor checks
// window, of this copy or the running one. Answers the exit status.
int RunDesktopProgram(toolkit::Host& host, os::System& system,
                      const std::function<std::string()>& homeFolder,
                      const toolkit::WatchEndingsFunction& watchEndings,
                      const std::optional<std::string>& file = std::nullopt,
                      const toolkit::ClaimRunningCopyFunction& claimRunningCopy = {},
                      bool showChecks = false);

// Runs the program with the desktop's ends watched: once its start is done it tells of the
// recoveries kept since the last start, shows the conductor checks window for showChecks and
// opens file (a path on disk), and then the files that later starts hand to runningCopy as
// they come. A running copy that later starts cannot
// reach is said on standard error and in the error log.
int RunAsRunningCopy(Program& program, toolkit::RunningCopy& runningCopy,
                     const std::optional<std::string>& file,
                     const toolkit::WatchEndingsFunction& watchEndings, bool showChecks = false);

}  // namespace app
