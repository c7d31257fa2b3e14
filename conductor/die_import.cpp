/*
 * Brings a die list exported from another program into the form that ReadDieStock takes.
 * ExportColumns fetches the first row with content, GuessDieColumns picks the columns by their
 * names, and ImportDieStock uses such a choice to rewrite each row in a fixed column order. The
 * rewritten text is read as die stock, and the problems found are reworded to speak of the
 * export's rows. Row numbers hold only because each record kept from the export yields exactly one
 * record in the rewritten text, blank ones included.
 */
#include "conductor/die_import.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <initializer_list>

#include "conductor/csv_text.h"

namespace conductor {
namespace {

std::vector<std::string> CellTexts(const CsvRecord& record) {
    std::vector<std::string> cells;
    for (const std::string& cell : record.cells) {
        cells.push_back(CsvCellText(cell));
    }
    return cells;
}

bool Blank(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](const std::string& cell) { return cell.empty(); });
}

std::string Lowered(std::string text) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which bytes above 127 can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The first column whose name holds one of the words and is not taken yet.
std::optional<std::size_t> NamedColumn(const std::vector<std::string>& header,
                                       std::initializer_list<std::string_view> words,
                                       const std::vector<std::size_t>& taken) {
    // The leftmost free column wins, whatever the order of the words. Words match anywhere in the
    // name, so short ones also hit inside longer names.
    for (std::size_t column = 0; column < header.size(); ++column) {
        const std::string name = Lowered(header[column]);
        const bool named = std::any_of(words.begin(), words.end(), [&name](std::string_view word) {
            return name.find(word) != std::string::npos;
        });
        if (named && std::find(taken.begin(), taken.end(), column) == taken.end()) {
            return column;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> ExportColumns(std::string_view text) {
    for (const CsvRecord& record : SplitCsv(text, CsvSeparatorOf(text)).records) {
        std::vector<std::string> cells = CellTexts(record);
        if (!Blank(cells)) {
            return cells;
        }
    }
    return {};
}

DieColumns GuessDieColumns(const std::vector<std::string>& header) {
    std::vector<std::size_t> taken;
    const auto take = [&](std::initializer_list<std::string_view> words) {
        const std::optional<std::size_t> column = NamedColumn(header, words, taken);
        if (column) {
            taken.push_back(*column);
        }
        return column;
    };
    // The order of these calls matters, since a column once taken is out of reach for the later
    // ones. "Note" contains "no" and "Number of dies" contains "number"; both would match the id
    // words if note and count had not claimed them first.
    DieColumns named;
    named.bore = take({"bore", "diam", "\xC3\x98", "mm"});
    named.count = take({"count", "qty", "quant", "stock", "pcs", "number of"});
    named.note = take({"note", "remark", "comment", "info"});
    named.id = take({"id", "no", "code", "number", "name"});
    // Without a bore column the other matches are dropped too, and the first four columns are
    // taken by position; a column the header does not have stays nothing.
    if (named.bore) {
        return named;
    }
    const auto column = [&header](std::size_t at) {
        return at < header.size() ? std::optional<std::size_t>(at) : std::nullopt;
    };
    return {column(0), column(1), column(2), column(3), named.header};
}

DieStockReading ImportDieStock(std::string_view text, const DieColumns& columns) {
    // The export's rows become dies.csv's rows one for one, so that the reading names each row
    // by the number it has in the export.
    const CsvRecords split = SplitCsv(text, CsvSeparatorOf(text));
    std::string rows;
    bool headerPassed = !columns.header;
    for (const CsvRecord& record : split.records) {
        const std::vector<std::string> cells = CellTexts(record);
        if (Blank(cells)) {
            // A blank row is written out as a blank line, because leaving it out would shift the
            // number of each row after it.
            rows += "\r\n";
            continue;
        }
        if (!headerPassed) {
            // Only the first row with content is treated as the header, and the fixed names take
            // its place so that it still occupies one row.
            headerPassed = true;
            rows += CsvLine({"bore_mm", "count", "id", "note"});
            continue;
        }
        // A column that was not chosen, or that a short row does not reach, reads as empty text.
        const auto cell = [&cells](const std::optional<std::size_t>& column) {
            return column && *column < cells.size() ? cells[*column] : std::string();
        };
        // Without a count column each row stands for one die. The output is parted by commas
        // whatever the export used, and CsvLine quotes where needed: 1,5;2;A becomes "1,5",2,A,
        // with an empty note.
        rows += CsvLine({cell(columns.bore), columns.count ? cell(columns.count) : std::string("1"),
                         cell(columns.id), cell(columns.note)});
    }
    DieStockReading reading = ReadDieStock(rows);
    reading.problems = RowsRenamed(reading.problems, kDieStockFile,
                                   [](long row) { return "row " + std::to_string(row); });
    // SplitCsv left this record out, so ReadDieStock never saw it and the problem has to be added
    // here.
    if (split.unclosed_quote_row) {
        reading.problems.push_back("row " + std::to_string(*split.unclosed_quote_row) +
                                   ": a quote is not closed; the rows from it are left out");
    }
    return reading;
}

RowProblems RowsRenamed(const RowProblems& problems, std::string_view file,
                        const std::function<std::string(long)>& rowName) {
    const std::string prefix = std::string(file) + " row ";
    RowProblems renamed;
    for (const std::string& problem : problems) {
        // A problem that does not begin with the file's name and a row is passed on as it is, and
        // so is one with no readable number after them.
        if (!problem.starts_with(prefix)) {
            renamed.push_back(problem);
            continue;
        }
        long row = 0;
        const char* end = problem.data() + problem.size();
        const auto [stop, error] = std::from_chars(problem.data() + prefix.size(), end, row);
        // Only the prefix and the number are replaced; the text from where the number stops is
        // kept. With the file dies.csv, "dies.csv row 12: text" becomes "row 12: text" when
        // rowName gives "row 12".
        renamed.push_back(error == std::errc() ? rowName(row) + std::string(stop, end) : problem);
    }
    return renamed;
}

}  // namespace conductor
