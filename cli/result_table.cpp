/*
 * Lays out a die chain in fixed columns. WriteTable turns the heading and each listed die into a
 * row of cells, and WriteLine pairs each cell with the column of the same index, so the order of
 * cells must match kColumns. WriteCell pads by visible characters and adds the colour or the mark.
 * Widths are constants, so lines can be written without looking at the rows to come.
 */
#include "cli/result_table.h"

#include <array>
#include <string_view>
#include <vector>

#include "cli/terminal.h"
#include "core/text_encoding.h"

namespace cli {
namespace {

constexpr std::string_view kRed = "\x1b[31m";
constexpr std::string_view kNormal = "\x1b[0m";

struct Column {
    std::string_view heading;
    std::size_t width;
    bool rightAligned;
    bool marked;  // followed by one character for the mark of a ratio of 1 or more
};

// Left-aligned widths include the gap to the next column; a right-aligned text has its gap in the
// padding before it.
constexpr std::array<Column, 8> kColumns = {{
    {"die", 5, false, false},
    {"bore", 9, false, false},
    {"wire", 7, false, false},
    {"count", 7, false, false},
    {"wire area", 9, true, false},
    {"bore area", 11, true, false},
    {"CR", 7, true, true},
    {"DCR", 7, true, true},
}};

// Characters on the terminal: UTF-8 bytes that do not continue a character.
std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (const char byte : text) {
        width += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }
    return width;
}

// One text of a line; red asks for emphasis, and the RatioMark decides how it is shown.
struct Cell {
    std::string text;
    bool red = false;
};

void WriteCell(std::string& line, const Column& column, const Cell& cell, RatioMark mark) {
    const std::size_t width = DisplayWidth(cell.text);
    // A text wider than its column gets no padding and is not cut; it pushes the rest of the line
    // to the right.
    const std::size_t padding = width < column.width ? column.width - width : 0;
    const bool coloured = cell.red && mark == RatioMark::Colour;
    if (column.rightAligned) {
        line.append(padding, ' ');
    }
    // The colour codes are added after the width was taken from the plain text, so they do not
    // upset the alignment.
    line += coloured ? std::string(kRed) + cell.text + std::string(kNormal) : cell.text;
    if (!column.rightAligned) {
        // A text that fills its column is still parted from the next one.
        line.append(padding > 0 ? padding : 1, ' ');
    }
    if (column.marked) {
        // A marked column takes this extra character in every row, heading included, so that rows
        // with and without "!" stay aligned.
        line += cell.red && mark == RatioMark::Exclamation ? '!' : ' ';
    }
}

void WriteLine(std::ostream& out, const std::vector<Cell>& cells, RatioMark mark) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        WriteCell(line, kColumns[i], cells[i], mark);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
}

std::vector<Cell> HeadingCells() {
    std::vector<Cell> cells;
    for (const Column& column : kColumns) {
        cells.push_back({std::string(column.heading)});
    }
    return cells;
}

// A field's Windows-1252 text as the terminal may show it.
std::string InputText(const std::string& field) {
    // The conversion must come first: TerminalText expects UTF-8 and would escape a lone
    // Windows-1252 byte such as 0xE9 instead of showing "é".
    return TerminalText(core::Windows1252ToUtf8(field));
}

Cell ResultCell(const ResultText& result) {
    return {result.text, result.red};
}

std::vector<Cell> DieCells(int dieNumber, const DieRow& row) {
    return {{std::to_string(dieNumber)},  {InputText(row.inputs.bore)},
            {InputText(row.inputs.wire)}, {InputText(row.inputs.count)},
            ResultCell(row.wireArea),     ResultCell(row.boreArea),
            ResultCell(row.ratio),        ResultCell(row.differential)};
}

}  // namespace

void WriteTable(std::ostream& out, const std::string& title, int dieCount, int listedDies,
                const ChainRows& rows, RatioMark mark) {
    out << TerminalText(title) << " (" << dieCount << (dieCount == 1 ? " die)" : " dies)") << '\n';
    WriteLine(out, HeadingCells(), mark);
    // Dies are numbered from 1 but stored from 0; rows must hold at least listedDies entries.
    for (int die = 0; die < listedDies; ++die) {
        WriteLine(out, DieCells(die + 1, rows[die]), mark);
    }
}

}  // namespace cli
