#pragma once
// A whole CSV text as its records of cells, for files small enough to read at once.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

using CsvRecord = std::vector<std::string>;

// Splits the text into records at LF or CR LF, the cells at commas, after a UTF-8 byte order
// mark. A quoted cell may hold commas, line ends and doubled quotes. An empty last line makes
// no record. A one-line problem when a quote is not closed, naming its record from 1.
std::optional<std::string> SplitCsv(std::string_view text, std::vector<CsvRecord>& records);

}  // namespace cli
