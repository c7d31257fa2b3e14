#pragma once
// Rows of RFC 4180 CSV.

#include <string>
#include <vector>

namespace cli {

// The cells joined by the separator and ended by CR LF; a cell holding the separator, a
// quote, CR or LF is quoted, with its quotes doubled.
std::string CsvRow(const std::vector<std::string>& cells, char separator);

}  // namespace cli
