#pragma once
// Starting outside programs, and the user guides that F1 and F2 open.

#include <string>

#include "platform/os/system.h"
#include "ui/program_values.h"

namespace ui {

// Starts a command line: minimised when it names a batch file (".BAT", case counts), shown
// normally otherwise. Nothing is reported when it cannot be started.
void RunCommand(os::System& system, const std::string& commandLine);

// The batch file that F2 starts, in the data folder.
std::string GuideBatchFile(const ProgramValues& values);
// The picture of the calculation window that Print and Ctrl+P write.
std::string SnapshotFile(const ProgramValues& values);
// The user guide that a data folder may hold, under the name that the batch file gives.
std::string DataFolderGuideFile(const ProgramValues& values);
// The three lines that open the data folder's user guide. A symbolic link or anything else that
// is not a regular file in the batch file's place is refused ("Cannot create file <path>"),
// so the start's error box names it and the link's target stays untouched.
void WriteGuideBatchFile(ProgramValues& values, os::System& system);
// F2 in the calculation window or the panel: the data folder's guide through the batch file
// when the folder holds it at this moment, else the program's own guide (ui/program_guide.h).
void OpenUserGuide(ProgramValues& values, os::System& system);

}  // namespace ui
