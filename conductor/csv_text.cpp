/*
 * Reads and writes CSV text in memory. Splitting goes through the text once, character by
 * character, with a single flag for being inside quotes, and leaves the cells as they stand.
 * CsvCellText then tidies a cell and undoes the apostrophe that CsvLine adds, so text that looks
 * like a formula survives a round trip.
 */
#include "conductor/csv_text.h"

#include <charconv>

namespace conductor {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

bool IsNumber(std::string_view cell) {
    double value = 0;
    const char* end = cell.data() + cell.size();
    // std::from_chars takes no leading plus, so it is stepped over. The whole cell must be used
    // up: -5 is a number, -5a is not.
    const auto [stop, error] =
        std::from_chars(cell.data() + (cell.starts_with('+') ? 1 : 0), end, value);
    return error == std::errc() && stop == end;
}

bool StartsAsFormula(std::string_view cell) {
    return !cell.empty() && kFormulaStarts.find(cell.front()) != std::string_view::npos;
}

}  // namespace

CsvRecords SplitCsv(std::string_view text, char separator) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    CsvRecords split;
    CsvRecord record{1, {std::string()}};
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        std::string& cell = record.cells.back();
        if (quoted) {
            if (c != '"') {
                cell += c;
            } else if (at + 1 < text.size() && text[at + 1] == '"') {
                cell += '"';
                ++at;
            } else {
                quoted = false;
            }
        } else if (c == '"' && cell.find_first_not_of(' ') == std::string::npos) {
            cell.clear();
            quoted = true;
        } else if (c == separator) {
            record.cells.emplace_back();
        } else if (c == '\n') {
            if (!cell.empty() && cell.back() == '\r') {
                cell.pop_back();
            }
            split.records.push_back(std::move(record));
            // The row counts records, not lines of text: a line end inside quotes does not advance
            // it. The record was just moved from and has to be set anew, with one empty cell for
            // the next character.
            record = {split.records.back().row + 1, {std::string()}};
        } else {
            cell += c;
        }
    }
    // A record whose quote is still open is reported by its row and not kept. Text ending in a
    // line end leaves one empty cell here, which is no record.
    if (quoted) {
        split.unclosed_quote_row = record.row;
    } else if (record.cells.size() > 1 || !record.cells.front().empty()) {
        split.records.push_back(std::move(record));
    }
    return split;
}

char CsvSeparatorOf(std::string_view text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    const bool semicolons = line.find(';') != std::string_view::npos;
    return semicolons && line.find(',') == std::string_view::npos ? ';' : ',';
}

std::string CsvLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string cell = cells[i];
        // Done before the quoting, so that the apostrophe ends up inside the quotes: =A1,B1
        // becomes "'=A1,B1".
        if (StartsAsFormula(cell) && !IsNumber(cell)) {
            cell.insert(cell.begin(), '\'');
        }
        if (cell.find_first_of(",\"\r\n") != std::string::npos) {
            std::string quoted = "\"";
            for (const char c : cell) {
                quoted += c == '"' ? "\"\"" : std::string(1, c);
            }
            cell = quoted + "\"";
        }
        line += (i > 0 ? "," : "") + cell;
    }
    return line + "\r\n";
}

std::string CsvCellText(std::string_view cell) {
    const std::size_t first = cell.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    cell = cell.substr(first, cell.find_last_not_of(' ') - first + 1);
    // The apostrophe goes only when a formula character follows it: '=A1 becomes =A1, while 'abc
    // keeps its own.
    if (cell.size() > 1 && cell.front() == '\'' && StartsAsFormula(cell.substr(1))) {
        cell.remove_prefix(1);
    }
    return std::string(cell);
}

}  // namespace conductor
