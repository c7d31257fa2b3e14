#pragma once
// Storing and reading the calculation shown in the calculation window.

#include <string>

#include "ui/windows.h"

namespace ui {

// The calculation's own file: the working file while the caption holds the brand word, else
// the file it was last opened from or saved to.
std::string OwnCalculationFile(const Context& context);

// Compares the window with the file, traces it in the error log, asks as AskBeforeSaving and
// SaveAsMode say, and writes the file when the window differs and holds anything. A file
// written in SaveAsMode becomes the calculation's own file.
void SaveIfChanged(Context& context, const std::string& path);

}  // namespace ui
