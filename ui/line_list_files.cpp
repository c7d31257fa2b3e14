/*
 * Reads and writes a line list as the bytes of a whole file, through the system passed in.
 */
#include "ui/line_list_files.h"

namespace ui {

void LoadLineList(os::System& system, core::LineList& lines, const std::string& path) {
    lines.SetBytes(system.ReadWholeFile(path));
}

void SaveLineList(os::System& system, const core::LineList& lines, const std::string& path) {
    system.ReplaceWholeFile(path, lines.Bytes());
}

}  // namespace ui
