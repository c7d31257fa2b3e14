/*
 * Renders the same report tables in two forms, aligned text and CSV. For text, the cells of a
 * table are first escaped, then measured to find the column widths, and only then padded and
 * written line by line, so a whole table is held in memory. CSV needs no widths and is written row
 * by row. Both treat a table with a single heading as a plain list and leave that heading out.
 */
#include "cli/report_writers.h"

#include <algorithm>

#include "cli/csv_writer.h"
#include "cli/terminal.h"

namespace cli {
namespace {

constexpr std::size_t kColumnGap = 2;

// Characters on the terminal: UTF-8 bytes that do not continue a character.
std::size_t DisplayWidth(const std::string& text) {
    // Counting bytes would misalign units: "mm²" has four bytes but takes three columns.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

std::vector<std::size_t> ColumnWidths(const std::vector<std::vector<std::string>>& lines) {
    std::vector<std::size_t> widths;
    for (const std::vector<std::string>& line : lines) {
        // Rows may differ in length: the list grows to the longest line so far and never shrinks.
        widths.resize(std::max(widths.size(), line.size()), 0);
        for (std::size_t column = 0; column < line.size(); ++column) {
            widths[column] = std::max(widths[column], DisplayWidth(line[column]));
        }
    }
    return widths;
}

void WriteTextLine(std::ostream& out, const std::vector<std::string>& cells,
                   const std::vector<std::size_t>& widths, const std::vector<bool>& numeric) {
    std::string line;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        // Cannot wrap below zero, because widths was measured over these same lines. Passing
        // widths of another table would break this.
        const std::size_t padding = widths[column] - DisplayWidth(cells[column]);
        // Columns beyond the end of numeric are left-aligned.
        const bool right = column < numeric.size() && numeric[column];
        if (column > 0) {
            line.append(kColumnGap, ' ');
        }
        line.append(right ? padding : 0, ' ');
        line += cells[column];
        line.append(right ? 0 : padding, ' ');
    }
    // Drops the padding after the last cell. In a line of blanks only, find_last_not_of gives
    // npos, and npos + 1 is 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
}

}  // namespace

void WriteTextReport(std::ostream& out, const std::vector<ReportTable>& tables) {
    for (const ReportTable& table : tables) {
        // A list of one text needs no heading: "verdict: PASS".
        if (table.heading.size() == 1 && table.rows.size() <= 1) {
            out << '\n'
                << table.title << ": "
                << (table.rows.empty() ? "(none)" : TerminalText(table.rows.front().front()))
                << '\n';
            continue;
        }
        out << '\n' << table.title << '\n';
        std::vector<std::vector<std::string>> lines;
        if (table.heading.size() > 1) {
            lines.push_back(table.heading);
        }
        // Escaping comes before measuring because it lengthens a text: one control byte becomes
        // four characters.
        for (const std::vector<std::string>& row : table.rows) {
            std::vector<std::string> escaped;
            for (const std::string& cell : row) {
                escaped.push_back(TerminalText(cell));
            }
            lines.push_back(std::move(escaped));
        }
        const std::vector<std::size_t> widths = ColumnWidths(lines);
        for (const std::vector<std::string>& line : lines) {
            WriteTextLine(out, line, widths, table.numeric);
        }
    }
}

void WriteCsvReport(std::ostream& out, const std::vector<ReportTable>& tables) {
    bool first = true;
    for (const ReportTable& table : tables) {
        // The empty row goes before every table but the first, so the output does not end with
        // one.
        if (!first) {
            out << "\r\n";
        }
        first = false;
        out << CsvRow({table.title}, ',');
        if (table.heading.size() > 1) {
            out << CsvRow(table.heading, ',');
        }
        for (const std::vector<std::string>& row : table.rows) {
            std::vector<std::string> cells;
            for (const std::string& cell : row) {
                // A value that does not apply is an empty cell to a spreadsheet.
                cells.push_back(cell == kNoValue ? std::string() : FormulaSafeCell(cell, '.'));
            }
            out << CsvRow(cells, ',');
        }
    }
}

}  // namespace cli
