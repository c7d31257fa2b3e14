#pragma once
// How the program ends when the desktop ends it: the close steps run, with the question
// where the user can be asked, and with the calculation kept where nobody can be.

#include "app/program.h"
#include "platform/toolkit/desktop_ending.h"

namespace app {

// Where nobody can be asked: keeps a changed calculation in the recovery file, deletes the
// guide file, names the file written on standard error and ends the event loop. Answers the
// exit status: 1 when the recovery file could not be written.
int EndUnattended(Program& program);

// At the end of the desktop session: the calculation window is closed as the user closes it,
// with the question when the calculation has changed. True when the program ends; a save
// that fails shows its error and keeps the window, as does a modal window that is open.
bool EndSession(Program& program);

// Runs the program with the desktop's ends watched; answers the exit status. A termination
// signal ends it at once, keeping the calculation as it stood when the loop was last idle.
int RunWithEndings(Program& program, const toolkit::WatchEndingsFunction& watchEndings);

}  // namespace app
