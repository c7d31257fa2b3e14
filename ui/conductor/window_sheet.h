#pragma once
// The calculation sheet of what the windows show: the calculation window's texts and the
// checks window's result, with the hashes of the calculation's bytes and its settings file.

#include <string>
#include <vector>

#include "conductor/chain_dies.h"
#include "conductor/checks_result.h"
#include "core/sheet_details.h"
#include "report/calculation_sheet.h"
#include "ui/windows.h"

namespace ui {

// The calculation's title, or "Untitled" while it has none.
std::string SheetTitle(const Context& context);

// The bytes hashed are the calculation file's while the window matches it, else those it would
// be saved as, marked as not saved. Dated today, on the locale's paper.
SheetInput WindowSheet(const Context& context, std::vector<conductor::Die> dies,
                       conductor::ChecksResult checks, core::SheetDetails details);

}  // namespace ui
