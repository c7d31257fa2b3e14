#pragma once
// Starting outside programs, and the user guide that F2 opens.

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
// The three lines that open the user guide, which lies in the data folder.
void WriteGuideBatchFile(ProgramValues& values, os::System& system);
// F2 in the calculation window or the panel.
void OpenUserGuide(ProgramValues& values, os::System& system);

}  // namespace ui
