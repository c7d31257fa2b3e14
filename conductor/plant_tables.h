#pragma once
// The plant folder's two tables as text: dies.csv (bore_mm,count,id,note) and wires.csv
// (material,diameter_mm,note), read from what a spreadsheet or an editor saved and written so
// that a spreadsheet reads them back.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conductor/plant.h"

namespace conductor {

inline constexpr std::string_view kDieStockFile = "dies.csv";
inline constexpr std::string_view kWiresDrawnFile = "wires.csv";

// Why rows could not be taken, one line each: "dies.csv row 4: the bore "11,3x" is no number".
// Rows are counted as a spreadsheet shows them, from 1 with the header.
using RowProblems = std::vector<std::string>;

struct DieStockReading {
    std::vector<StockDie> dies;  // sorted by bore
    RowProblems problems;
};

struct WiresDrawnReading {
    std::vector<DrawnWire> wires;  // in the order of the file
    RowProblems problems;
};

// The first row that names the first column is the header, in any column order; without one the
// columns stand in their own order. Cells may be quoted (RFC 4180), rows end in LF or CR LF, a
// UTF-8 byte-order mark is skipped, a header parted by semicolons parts every row so, and a
// number may take a decimal comma. Blank rows are skipped; a bad or duplicate row is named and
// left out, and the other rows are used.
DieStockReading ReadDieStock(std::string_view text);
WiresDrawnReading ReadWiresDrawn(std::string_view text);

// The tables with their header, comma-parted, ended by CR LF, numbers with a point; a cell with
// a comma, a quote or a line end is quoted, and a text that a spreadsheet would run as a formula
// gets a leading "'" (which reading drops). A UTF-8 byte-order mark leads a file that holds any
// other than ASCII, so that a spreadsheet takes it as UTF-8.
std::string DieStockText(std::span<const StockDie> dies);
std::string WiresDrawnText(std::span<const DrawnWire> wires);

}  // namespace conductor
