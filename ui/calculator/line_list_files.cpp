#include "ui/calculator/line_list_files.h"

#include "core/calculation_file.h"

namespace ui {

// Only what the readers look at is kept, and the reading stops once nothing later can change
// the list: a file of any size loads in a few kilobytes, a line too long included.
bool LoadLineList(os::System& system, core::LineList& lines, const std::string& path) {
    core::LineListLoader loader(lines, core::kLinesReadersUse);
    system.ReadInPieces(path, [&loader](std::string_view piece) { return loader.Take(piece); });
    loader.Finish();
    return !loader.LineTooLong();
}

void SaveLineList(os::System& system, const core::LineList& lines, const std::string& path,
                  os::Replacement how) {
    system.ReplaceWholeFile(path, lines.Bytes(), how);
}

}  // namespace ui
