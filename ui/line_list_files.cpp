#include "ui/line_list_files.h"

#include "platform/os/files.h"

namespace ui {

void LoadLineList(core::LineList& lines, const std::string& path) {
    lines.SetBytes(os::ReadWholeFile(path));
}

void SaveLineList(const core::LineList& lines, const std::string& path) {
    os::ReplaceWholeFile(path, lines.Bytes());
}

}  // namespace ui
