#pragma once
// CSV text as a spreadsheet saves it and reads it back: records of cells, quoted as RFC 4180
// quotes them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace conductor {

struct CsvRecord {
    long row;  // from 1, as a spreadsheet numbers its rows
    std::vector<std::string> cells;
};

struct CsvRecords {
    std::vector<CsvRecord> records;
    std::optional<long> unclosed_quote_row;  // the last record's quote never closed
};

// Splits the text at the separator and at LF or CR LF outside quotes; a quoted cell may hold
// separators, doubled quotes and line ends. A UTF-8 byte-order mark at the start is skipped.
CsvRecords SplitCsv(std::string_view text, char separator);

// The separator of the text's first line: ';' when it has semicolons and no comma, else ','.
char CsvSeparatorOf(std::string_view text);

// The cells parted by commas and ended by CR LF. A cell holding a comma, a quote or a line end
// is quoted, its quotes doubled; one that begins as a formula would (= + - @, a tab, a CR) and
// is no number gets a leading "'", which a spreadsheet shows as text.
std::string CsvLine(const std::vector<std::string>& cells);

// A cell as read back: blanks around it dropped, and the "'" that CsvLine put before a formula's
// first character dropped too.
std::string CsvCellText(std::string_view cell);

}  // namespace conductor
