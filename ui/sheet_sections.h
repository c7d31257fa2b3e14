#pragma once
// The calculation sheet's sections as tables of text, in the order the sheet shows them; the
// layout places them on the pages.

#include <string>
#include <vector>

#include "ui/calculation_sheet.h"

namespace ui {

// Which sections may move to a second page, in the order they move.
enum class SectionRole { Kept, Warnings, Equations, References, CrossSections };

struct SheetSection {
    SectionRole role = SectionRole::Kept;
    std::string heading;
    std::vector<double> columns_mm;  // left edge of each column from the left margin
    int headerRows = 0;
    std::vector<std::vector<std::string>> rows;
};

// Every section between the title block and the sign-off boxes, in the sheet's order. The
// cross-sections are a section without rows that the layout draws.
std::vector<SheetSection> SheetSections(const SheetInput& input);

}  // namespace ui
