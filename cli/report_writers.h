#pragma once
// The tables of a report as aligned text for a terminal, or as CSV sections for a spreadsheet.

#include <ostream>
#include <string>
#include <vector>

#include "cli/conductor_report.h"

namespace cli {

// Each table after an empty line: its title, its heading and its rows, in columns parted by two
// blanks, numbers right-aligned. A list of texts has no heading, and one of at most one text
// stands on its title's line ("verdict: PASS", "warnings: (none)"). Texts are escaped as
// TerminalText does.
void WriteTextReport(std::ostream& out, const std::vector<ReportTable>& tables);

// Each table as a title row, a heading row (none for a list of texts) and its rows, tables
// parted by an empty row; a "-" is an empty cell.
void WriteCsvReport(std::ostream& out, const std::vector<ReportTable>& tables);

}  // namespace cli
