/*
 * Builds one CSV line from cell texts and, as a separate step, keeps cells from starting a
 * formula. CsvRow quotes but adds no apostrophe, so FormulaSafeCell has to run on a cell before it
 * is joined: once quoted, the cell would begin with the quote mark. FormulaSafeCell spares signed
 * numbers by asking IsPlainNumber, which consumes the text from the front.
 */
#include "cli/csv_writer.h"

#include <cctype>

namespace cli {
namespace {

constexpr std::string_view kFormulaStarts = "=+-@\t\r";

bool IsDigit(char character) {
    // isdigit is undefined for negative values, which a byte of a UTF-8 character can be as a
    // plain char.
    return std::isdigit(static_cast<unsigned char>(character)) != 0;
}

// Removes the leading digits of text; answers how many there were.
std::size_t SkipDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) {
        ++count;
    }
    text.remove_prefix(count);
    return count;
}

void SkipSign(std::string_view& text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
}

bool NeedsQuotes(const std::string& cell, char separator) {
    return cell.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string::npos;
}

std::string Quoted(const std::string& cell) {
    std::string quoted = "\"";
    for (const char character : cell) {
        quoted += character;
        // A quote inside is written twice: a"b becomes "a""b".
        if (character == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

}  // namespace

bool IsPlainNumber(std::string_view cell, char decimalSeparator) {
    SkipSign(cell);
    std::size_t digits = SkipDigits(cell);
    if (!cell.empty() && cell.front() == decimalSeparator) {
        cell.remove_prefix(1);
        digits += SkipDigits(cell);
    }
    if (digits == 0) {
        return false;
    }
    if (!cell.empty() && (cell.front() == 'e' || cell.front() == 'E')) {
        cell.remove_prefix(1);
        SkipSign(cell);
        if (SkipDigits(cell) == 0) {
            return false;
        }
    }
    // Any text left over means no number: "-1+2" stops at "+2", so FormulaSafeCell gives it the
    // apostrophe.
    return cell.empty();
}

std::string FormulaSafeCell(const std::string& cell, char decimalSeparator) {
    const bool formulaStart =
        !cell.empty() && kFormulaStarts.find(cell.front()) != std::string_view::npos;
    return formulaStart && !IsPlainNumber(cell, decimalSeparator) ? "'" + cell : cell;
}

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
