#pragma once
// The user guide that comes with the program, which F1 opens in the program's own windows.

#include "platform/os/system.h"
#include "ui/program_values.h"

namespace ui {

// The program's own guide, with the desktop's default program.
void OpenProgramGuide(const ProgramValues& values, os::System& system);

}  // namespace ui
