#pragma once
// Starting programs on a POSIX system: without a shell, without waiting, without reporting.

#include <string>

#include "platform/os/launch_plan.h"

namespace os {

// Starts the program named by the first argument (searched on PATH when the name holds no
// "/") with the arguments as they are; no shell sees them. Does not wait for the program and
// leaves no child process behind; the program runs in a session of its own, with the default
// handling of every signal. A failure to start is not reported.
void StartDetached(const Arguments& arguments);

// Whether an executable regular file of that name lies in one of the folders of searchPath, a
// list of folders separated by ":" as in PATH. Empty entries, which would stand for the
// current folder, are skipped.
bool IsOnSearchPath(const std::string& program, const std::string& searchPath);

// The running system as the launch plan sees it: batch files are read from the disk, and a
// program is installed when it is on the search path. The search path is the environment's
// PATH, the system's default path when that is unset: the one environment value read here,
// for nothing but finding programs. Started programs inherit the whole environment, which
// they need to find the desktop.
LaunchContext SystemLaunchContext();

}  // namespace os
