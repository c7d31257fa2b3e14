#pragma once
// Rows of RFC 4180 CSV, and cells that a spreadsheet does not run as formulas.

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The cells joined by the separator and ended by CR LF; a cell holding the separator, a
// quote, CR or LF is quoted, with its quotes doubled.
std::string CsvRow(const std::vector<std::string>& cells, char separator);

// True for a cell that spreadsheets read as a plain number: an optional sign, digits with at
// most one decimal separator (at least one digit), and an optional exponent ("-1.5", "+2",
// "-1e3", ".5").
bool IsPlainNumber(std::string_view cell, char decimalSeparator);

// The cell with a leading "'" when it begins with "=", "+", "-", "@", a tab or a CR and is not
// a plain number, so that a spreadsheet shows it as text instead of running it as a formula.
std::string FormulaSafeCell(const std::string& cell, char decimalSeparator);

}  // namespace cli
