#pragma once
// Storing and reading the calculation shown in the calculation window.

#include <string>

#include "ui/windows.h"

namespace ui {

// The calculation's own file, as CalculationView::OwnFile tells it.
std::string OwnCalculationFile(const Context& context);

// Compares the window with the file, traces it in the error log, asks as AskBeforeSaving and
// SaveAsMode say, and writes the file when the window differs and holds anything. A file
// written in SaveAsMode becomes the calculation's own file. The calculation tells that it
// was written, then whether its own file changed.
void SaveIfChanged(Context& context, const std::string& path);

}  // namespace ui
