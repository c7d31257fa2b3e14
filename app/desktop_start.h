#pragma once
// What main() does once the desktop host exists, so that tests can run it on a host of
// their own.

#include <functional>
#include <string>

#include "platform/os/system.h"
#include "platform/toolkit/desktop_ending.h"
#include "platform/toolkit/host.h"

namespace app {

// Finds the data folder in the home folder that homeFolder names (it throws when there is
// none: the reason then shows in the host's error box and the status is 1), builds the
// program on it and runs it with the desktop's ends watched. Answers the exit status.
int RunDesktopProgram(toolkit::Host& host, os::System& system,
                      const std::function<std::string()>& homeFolder,
                      const toolkit::WatchEndingsFunction& watchEndings);

}  // namespace app
