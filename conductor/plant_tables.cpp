/*
 * Turns the text of the die stock and drawn wire tables into records and writes records back as
 * text. ReadTable splits the text and puts each row's cells into a fixed column order, DieIn or
 * WireIn parses a row, and the reader keeps it unless its size was already read. A bad row is
 * reported with its number and left out while the others are still read. The writers use the same
 * column lists as the readers, so a change to a table has to be made on both sides.
 */
#include "conductor/plant_tables.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "conductor/csv_text.h"

namespace conductor {
namespace {

// The order is a contract: DieIn and WireIn read cells by these positions, the writers fill them
// in the same order, and the first name is the one that marks a header row.
constexpr std::array<std::string_view, 4> kDieColumns = {"bore_mm", "count", "id", "note"};
constexpr std::array<std::string_view, 3> kWireColumns = {"material", "diameter_mm", "note"};

// A data row's cells in the order of the file's own columns.
struct Row {
    // The record's row as SplitCsv numbers it, kept so that a problem can name it even after blank
    // rows or a header were skipped.
    long row;
    std::vector<std::string> cells;
};

struct TableRows {
    std::vector<Row> rows;
    RowProblems problems;
};

std::string Problem(std::string_view file, long row, const std::string& what) {
    return std::string(file) + " row " + std::to_string(row) + ": " + what;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The file's data rows with their cells put into the order of columns. The first row that holds
// the first column's name is the header; a column it lacks stays blank, and one it adds is left
// out.
template <std::size_t N>
TableRows ReadTable(std::string_view file, std::string_view text,
                    const std::array<std::string_view, N>& columns) {
    const CsvRecords split = SplitCsv(text, CsvSeparatorOf(text));
    TableRows table;
    // For each expected column, its position in the file. It starts as the fixed order, so a file
    // without a header is read by position.
    std::array<std::optional<std::size_t>, N> places;
    for (std::size_t i = 0; i < N; ++i) {
        places[i] = i;
    }
    bool headerSeen = false;
    for (const CsvRecord& record : split.records) {
        std::vector<std::string> cells;
        for (const std::string& cell : record.cells) {
            cells.push_back(CsvCellText(cell));
        }
        // Blank rows are passed over before the header test, so a header may follow them.
        if (std::all_of(cells.begin(), cells.end(),
                        [](const std::string& c) { return c.empty(); })) {
            continue;
        }
        // The name may stand in any cell. A header of id and bore_mm gives the places 1, none, 0,
        // none, so a row of D7 and 11.30 becomes "11.30", "", "D7", "", and DieIn then reports
        // that it has no count.
        if (!headerSeen && std::find(cells.begin(), cells.end(), columns[0]) != cells.end()) {
            headerSeen = true;
            for (std::size_t i = 0; i < N; ++i) {
                const auto found = std::find(cells.begin(), cells.end(), columns[i]);
                places[i] = found == cells.end()
                                ? std::nullopt
                                : std::optional<std::size_t>(found - cells.begin());
            }
            continue;
        }
        // The first data row ends the search for a header; a later row containing the column's
        // name is read as data.
        headerSeen = true;
        Row row{record.row, std::vector<std::string>(N)};
        for (std::size_t i = 0; i < N; ++i) {
            // A row shorter than the header leaves its missing cells blank instead of reading past
            // its end.
            if (places[i] && *places[i] < cells.size()) {
                row.cells[i] = cells[*places[i]];
            }
        }
        table.rows.push_back(std::move(row));
    }
    // The rows gathered so far are kept; the open quote is only reported beside them.
    if (split.unclosed_quote_row) {
        table.problems.push_back(Problem(file, *split.unclosed_quote_row, "a quote is not closed"));
    }
    return table;
}

// A number with a point or a comma before its decimals; nothing for any other text.
std::optional<double> NumberIn(std::string text) {
    // The text is a copy, so the caller's cell keeps its comma for messages. "2,6" reads as 2.6,
    // but "1,234.5" becomes "1.234.5", where parsing stops at the second point and the text is
    // refused.
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "11.3x" fails. from_chars also accepts "inf" and "nan",
    // which the last test turns away.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Without a format, to_chars writes the shortest text that reads back as the same double, so
// saving and reading a size does not shift it; 32 characters are enough for any double.
std::string NumberText(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// A diameter above 0, or why the cell holds none: "the bore "11,3x" is no number".
std::optional<double> DiameterIn(const std::string& cell, std::string_view what,
                                 std::string& problem) {
    // problem is written only when no diameter is returned, and an empty cell gets its own message
    // before any parsing.
    if (cell.empty()) {
        problem = "no " + std::string(what);
        return std::nullopt;
    }
    const std::optional<double> value = NumberIn(cell);
    if (!value) {
        problem = "the " + std::string(what) + " " + Quoted(cell) + " is no number";
    } else if (*value <= 0) {
        problem = "the " + std::string(what) + " " + cell + " is not above 0";
    } else {
        return value;
    }
    return std::nullopt;
}

// Whole numbers only: "3.0" stops at the point, "-1" parses but is below 0, and a number too large
// for an int comes back as an error. All three get the same message.
std::optional<int> CountIn(const std::string& cell, std::string& problem) {
    int count = 0;
    const char* end = cell.data() + cell.size();
    const auto [stop, error] = std::from_chars(cell.data(), end, count);
    if (cell.empty()) {
        problem = "no count";
    } else if (error != std::errc() || stop != end || count < 0) {
        problem = "the count " + Quoted(cell) + " is no whole number of 0 or more";
    } else {
        return count;
    }
    return std::nullopt;
}

// The first failing cell ends the row, so a row with a bad bore and a bad count reports only the
// bore. The id and note are taken as they stand and may be empty.
std::optional<StockDie> DieIn(const Row& row, std::string& problem) {
    const std::optional<double> bore = DiameterIn(row.cells[0], "bore", problem);
    if (!bore) {
        return std::nullopt;
    }
    const std::optional<int> count = CountIn(row.cells[1], problem);
    if (!count) {
        return std::nullopt;
    }
    return StockDie{*bore, *count, row.cells[2], row.cells[3]};
}

std::optional<DrawnWire> WireIn(const Row& row, std::string& problem) {
    if (row.cells[0].empty()) {
        problem = "no material";
        return std::nullopt;
    }
    const std::optional<Material> material = ParseChoice<Material>(row.cells[0]);
    if (!material) {
        problem = "the material " + Quoted(row.cells[0]) + " is not cu, cu-coated or al";
        return std::nullopt;
    }
    const std::optional<double> diameter = DiameterIn(row.cells[1], "diameter", problem);
    if (!diameter) {
        return std::nullopt;
    }
    return DrawnWire{*material, *diameter, row.cells[2]};
}

bool IsAscii(std::string_view text) {
    // Where char is signed, a byte such as 0xC3 is negative and would pass as below 0x80 without
    // the cast.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string WithMarkIfNeeded(std::string text) {
    // The three bytes are UTF-8's byte order mark, which tells a program opening the file how to
    // read a note with accents. Plain ASCII needs none.
    return IsAscii(text) ? text : "\xEF\xBB\xBF" + text;
}

// The problems of the whole table (a quote left open at its end) follow those of its rows.
void AppendTo(RowProblems& problems, const RowProblems& more) {
    problems.insert(problems.end(), more.begin(), more.end());
}

template <std::size_t N>
std::vector<std::string> Header(const std::array<std::string_view, N>& columns) {
    return {columns.begin(), columns.end()};
}

}  // namespace

DieStockReading ReadDieStock(std::string_view text) {
    TableRows table = ReadTable(kDieStockFile, text, kDieColumns);
    DieStockReading reading;
    // Runs in step with reading.dies: both grow together, so a die's index also finds its row.
    std::vector<long> rows;  // where each die was read
    for (const Row& row : table.rows) {
        std::string problem;
        const std::optional<StockDie> die = DieIn(row, problem);
        if (die) {
            // The first row of a bore wins and counts are not added up. With 11.30 in row 2, a
            // bore of 11.3004 in row 5 lies within the tolerance and is refused as already in row
            // 2.
            const auto same = std::find_if(reading.dies.begin(), reading.dies.end(),
                                           [&die](const StockDie& other) {
                                               return SameDiameter(other.bore_mm, die->bore_mm);
                                           });
            if (same == reading.dies.end()) {
                reading.dies.push_back(*die);
                rows.push_back(row.row);
                continue;
            }
            problem = "the bore " + row.cells[0] + " is already in row " +
                      std::to_string(rows[same - reading.dies.begin()]);
        }
        // Reached by unreadable rows and by repeats; a kept die has already gone on to the next
        // row.
        reading.problems.push_back(Problem(kDieStockFile, row.row, problem));
    }
    // Sorting has to wait until the loop is done, because it would break the pairing of dies with
    // rows.
    std::stable_sort(reading.dies.begin(), reading.dies.end(),
                     [](const StockDie& a, const StockDie& b) { return a.bore_mm < b.bore_mm; });
    AppendTo(reading.problems, table.problems);
    return reading;
}

WiresDrawnReading ReadWiresDrawn(std::string_view text) {
    TableRows table = ReadTable(kWiresDrawnFile, text, kWireColumns);
    WiresDrawnReading reading;
    std::vector<long> rows;
    for (const Row& row : table.rows) {
        std::string problem;
        const std::optional<DrawnWire> wire = WireIn(row, problem);
        if (wire) {
            const auto same = std::find_if(
                reading.wires.begin(), reading.wires.end(), [&wire](const DrawnWire& other) {
                    // One diameter may appear once for each material, so a size counts as repeated
                    // only when both agree.
                    return other.material == wire->material &&
                           SameDiameter(other.diameter_mm, wire->diameter_mm);
                });
            if (same == reading.wires.end()) {
                reading.wires.push_back(*wire);
                rows.push_back(row.row);
                continue;
            }
            problem = "the " + row.cells[0] + " wire " + row.cells[1] + " is already in row " +
                      std::to_string(rows[same - reading.wires.begin()]);
        }
        reading.problems.push_back(Problem(kWiresDrawnFile, row.row, problem));
    }
    // The wires stay in file order; WiresDrawn sorts the sizes it picks out.
    AppendTo(reading.problems, table.problems);
    return reading;
}

std::string DieStockText(std::span<const StockDie> dies) {
    std::string text = CsvLine(Header(kDieColumns));
    for (const StockDie& die : dies) {
        text += CsvLine({NumberText(die.bore_mm), std::to_string(die.count), die.id, die.note});
    }
    // The mark depends on the whole text, so it is added last, once every id and note is in.
    return WithMarkIfNeeded(std::move(text));
}

std::string WiresDrawnText(std::span<const DrawnWire> wires) {
    std::string text = CsvLine(Header(kWireColumns));
    for (const DrawnWire& wire : wires) {
        text +=
            CsvLine({std::string(KeyOf(wire.material)), NumberText(wire.diameter_mm), wire.note});
    }
    return WithMarkIfNeeded(std::move(text));
}

}  // namespace conductor
