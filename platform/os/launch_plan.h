#pragma once
// What to start for a command line, decided without starting anything.
//
// Linux has no command interpreter for batch files and no Microsoft Paint; the plan stands in
// for both:
// - A first word naming a batch file (ending in ".bat" in any case) is not run but read; so is
//   a batch file whose name holds blanks and stands unquoted, when it can be read. Its
//   lines (split at CR and LF) are taken one by one: empty lines and the commands that only
//   talk to the console ("echo ...", "cls", "rem ...", also with a leading "@") do nothing;
//   any other line names a document, its first word, which opens with the desktop's default
//   program ("xdg-open"). A batch file that cannot be read starts nothing.
// - A first word "MSPaint" (in any case) opens the image named by the rest of the line (one
//   path that may hold blanks; quotes are removed) in the first paint program installed of
//   kolourpaint, pinta, mtpaint and gimp, or else with "xdg-open".
// - Any other command line starts its words as they are, the first naming the program.
// A file name handed to a program this way never starts with "-", so it cannot be taken for
// one of the program's options: "./" is put before such a name.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace os {

// A program and its arguments, the program's name first.
using Arguments = std::vector<std::string>;

// What the plan asks of the system.
struct LaunchContext {
    // The content of a batch file; nothing when it cannot be read.
    std::function<std::optional<std::string>(const std::string& path)> readFile;
    // Whether a program of this name is installed.
    std::function<bool(const std::string& program)> isInstalled;
};

// The programs to start for the command line, in order; none for an empty line.
std::vector<Arguments> PlanLaunch(const std::string& commandLine, const LaunchContext& context);

}  // namespace os
