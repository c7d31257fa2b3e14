#pragma once
// What a start of the desktop program does with its arguments, decided without a host: run
// (opening a calculation file when one is named), write a calculation sheet, or print a text
// and end.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/sheet_arguments.h"

namespace app {

// Run the calculator; file is the calculation file to open after the start, as an absolute
// path named on disk, and showChecks shows the conductor checks window after the start.
struct RunCalculator {
    std::optional<std::string> file;
    bool showChecks = false;
};

// End at once with the status, after printing the texts on standard output and error.
struct EndAtOnce {
    int status;
    std::string output;
    std::string errors;
};

// Write the calculation sheet of a file and end, without a window.
struct WriteSheet {
    SheetOptions options;
};

using StartAction = std::variant<RunCalculator, EndAtOnce, WriteSheet>;

// The action for the arguments after the program's name. A file name relative to the current
// folder (as named on disk, like the arguments) is made absolute in it.
StartAction ChooseStartAction(const std::vector<std::string>& arguments,
                              const std::string& currentFolder, const std::string& version);

}  // namespace app
