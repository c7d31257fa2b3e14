#pragma once
// Loading a file into a line list and saving a line list to a file, through the system.

#include <string>

#include "core/line_list.h"
#include "platform/os/system.h"

namespace ui {

// The file's lines replace the list, as far as any reader looks at them, with the rest summed
// up in one line ("Cannot open file <path>" on failure). False, with the list empty, when one of
// those lines is longer than core::kLongestLine: no reader accepts such a file.
bool LoadLineList(os::System& system, core::LineList& lines, const std::string& path);
// The file is created or replaced as one step ("Cannot create file <path>" on failure). A file
// the program writes on its own (the default) refuses a symbolic link in its place; only a
// file the user named follows one.
void SaveLineList(os::System& system, const core::LineList& lines, const std::string& path,
                  os::Replacement how = os::kOwnFile);

}  // namespace ui
