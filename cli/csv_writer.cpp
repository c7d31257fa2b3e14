#include "cli/csv_writer.h"

namespace cli {
namespace {

bool NeedsQuotes(const std::string& cell, char separator) {
    return cell.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string::npos;
}

std::string Quoted(const std::string& cell) {
    std::string quoted = "\"";
    for (const char character : cell) {
        quoted += character;
        if (character == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

}  // namespace

std::string CsvRow(const std::vector<std::string>& cells, char separator) {
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            row += separator;
        }
        row += NeedsQuotes(cells[i], separator) ? Quoted(cells[i]) : cells[i];
    }
    return row + "\r\n";
}

}  // namespace cli
