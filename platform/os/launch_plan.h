#pragma once
// What to start for a command line, decided without starting anything.
//
// Linux has no command interpreter for batch files and no Microsoft Paint; the plan stands in
// for both. The program's own command lines, a batch file's path alone and "MSPaint " with an
// image's path, name one file each whatever characters the path holds: they are never split at
// blanks, so no part of a path can be taken for a program.
// - A first word "MSPaint" (in any case) opens the image named by the rest of the line (one
//   path, taken as it stands; a pair of quotes enclosing it whole is removed) in the first
//   paint program installed of kolourpaint, pinta, mtpaint and gimp, or else with "xdg-open".
// - A line that ends in ".bat" (in any case, a pair of quotes enclosing it whole removed) is one
//   batch file's path, and a line whose first word ends so names that batch file. It is not run
//   but read; one that cannot be read starts nothing. Its commands (split at CR and LF) are
//   taken one by one: empty ones and those that only talk to the console ("echo ...", "cls",
//   "rem ...", also with a leading "@") do nothing; any other names a document, its first
//   word, which opens with the desktop's default program ("xdg-open"). A command that starts
//   with the batch file's own folder in quotes names a document in that folder, whatever the
//   folder's path holds: quotes and line breaks in it are read as part of the path.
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

// The program that opens a document with the desktop's default program: the path is one
// argument, whatever it holds.
Arguments PlanOpenDocument(const std::string& path);

}  // namespace os
