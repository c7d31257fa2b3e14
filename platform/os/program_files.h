#pragma once
// The program's own data files (its user guide), found from the folder of its executable, so
// that an installed program and one run from its build tree find them by the same rule.

#include <string>

namespace os {

// The folder of the running executable, with a trailing "/"; empty when it cannot be found.
std::string ExecutableFolder();

// The program's data folder for an executable in that folder: "../share/compacting-ratio/"
// beside it. An installed program lies in <prefix>/bin, so this is <prefix>/share/...; the
// build tree lays out the same folder beside the folders of its programs.
std::string ProgramDataFolder(const std::string& executableFolder);

// The program's own user guide, as a PDF document; empty when the executable is not found.
std::string ProgramGuideFile();

}  // namespace os
