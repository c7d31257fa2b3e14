#pragma once
// The calculation sheet's sections as tables of text, in the order the sheet shows them; the
// layout places them on the pages.

#include <string>
#include <vector>

#include "report/calculation_sheet.h"

namespace report {

// Which sections may move to a second page, in the order they move; the summary and the other
// kept sections stay on the first.
enum class SectionRole { Kept, Summary, Warnings, Equations, References, CrossSections };

struct SheetSection {
    SectionRole role = SectionRole::Kept;
    std::string heading;
    std::vector<double> columns_mm;  // left edge of each column from the left margin
    int headerRows = 0;              // the column heads, drawn bold above a rule
    std::vector<std::vector<std::string>> rows;
    int boldRows = 0;  // rows after the column heads drawn bold as well: the verdict
};

// Every section between the title block and the sign-off boxes, in the sheet's order. The
// cross-sections are a section without rows that the layout draws.
std::vector<SheetSection> SheetSections(const SheetInput& input);

// Beside the summary's verdict, for warnings that left the first sheet: how many there are and
// the sheet they begin on ("2 warnings: sheet 2"), or "no warnings".
void NoteWhereTheWarningsStand(std::vector<SheetSection>& sections, std::size_t warnings,
                               int sheet);

}  // namespace report
