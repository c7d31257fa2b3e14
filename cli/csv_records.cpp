/*
 * Splits a CSV text in one pass: SplitCsv moves a single position over the bytes and builds one
 * record at a time, handing a cell that opens with a quote to QuotedCell, which returns where to
 * go on. When a quote is not closed, the records finished before it stay in the list.
 */
#include "cli/csv_records.h"

namespace cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The quoted cell that starts after the opening quote at `at`: its text, and the place after
// its closing quote; nothing when it is not closed.
std::optional<std::size_t> QuotedCell(std::string_view text, std::size_t at, std::string& cell) {
    for (std::size_t place = at; place < text.size(); ++place) {
        if (text[place] != '"') {
            cell += text[place];
        } else if (place + 1 < text.size() && text[place + 1] == '"') {
            cell += '"';
            ++place;
        } else {
            return place + 1;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SplitCsv(std::string_view text, std::vector<CsvRecord>& records) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    records.clear();
    std::size_t place = 0;
    while (place < text.size()) {
        CsvRecord record(1);
        bool recordEnded = false;
        while (!recordEnded) {
            // Taken anew on each turn, since emplace_back below may move the cells and leave an
            // older reference dangling.
            std::string& cell = record.back();
            // A quote opens a quoted cell only while the cell is empty; later on it is an ordinary
            // character, so 5" keeps its quote.
            if (place < text.size() && text[place] == '"' && cell.empty()) {
                const std::optional<std::size_t> after = QuotedCell(text, place + 1, cell);
                if (!after) {
                    return "row " + std::to_string(records.size() + 1) + ": a quote is not closed";
                }
                place = *after;
                continue;
            }
            if (place >= text.size() || text[place] == '\n') {
                if (!cell.empty() && cell.back() == '\r') {
                    cell.pop_back();
                }
                recordEnded = true;
            } else if (text[place] == ',') {
                record.emplace_back();
            } else {
                cell += text[place];
            }
            ++place;
        }
        records.push_back(std::move(record));
    }
    return std::nullopt;
}

}  // namespace cli
