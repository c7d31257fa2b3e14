/*
 * Turns CSV text into die chains one byte at a time, keeping its whole state in members, so a
 * piece may end anywhere, even between the two quotes of a doubled one. Feed sorts each byte into
 * Append, EndCell or EndRow. EndRow judges the finished row, hands it to one of the two callbacks
 * or skips it, and Reset prepares the next. Finish has to be called once after the last piece, or
 * a last row without a line end is lost.
 */
#include "cli/chain_csv_input.h"

#include <algorithm>

#include "core/text_encoding.h"

namespace cli {
namespace {

constexpr std::string_view kHeaderCell = "bore1";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The field text of a cell: ASCII as it is, anything else from UTF-8 to Windows-1252.
void SetField(std::string& field, const std::string& cell) {
    const bool ascii = std::all_of(cell.begin(), cell.end(), [](char byte) {
        // char may be signed, and then a byte such as 0xC3 is negative and would pass as smaller
        // than 0x80 without the cast.
        return static_cast<unsigned char>(byte) < 0x80;
    });
    if (ascii) {
        field.assign(cell);
    } else {
        field = core::Utf8ToWindows1252(cell);
    }
}

}  // namespace

// The cell strings are created once, one for each expected cell, and used again for every row.
ChainCsvReader::ChainCsvReader(ChainTaker take, BadRowTaker bad)
    : take_(std::move(take)), bad_(std::move(bad)), cells_(kChainCsvCells) {}

void ChainCsvReader::Feed(std::string_view piece) {
    for (const char byte : piece) {
        // Counts quotes, commas and line ends too, so the limit applies to the row as it stands in
        // the text.
        ++rowBytes_;
        if (inQuotes_) {
            if (!quoteClosed_) {
                if (byte == '"') {
                    // Whether this quote ends the cell or is the first of a doubled one is known
                    // only at the next byte: "a""b" gives a"b.
                    quoteClosed_ = true;
                } else {
                    Append(byte);
                }
                continue;
            }
            quoteClosed_ = false;
            if (byte == '"') {
                Append(byte);
                continue;
            }
            // The quotes ended one byte ago; the current byte is still to be handled below as a
            // comma, a line end or text.
            inQuotes_ = false;
        }
        // A quote opens a quoted cell only as its first byte; later in an unquoted cell it is
        // plain text.
        if (byte == '"' && atCellStart_) {
            inQuotes_ = true;
            atCellStart_ = false;
        } else if (byte == ',') {
            EndCell();
        } else if (byte == '\n') {
            EndRow();
        } else {
            Append(byte);
        }
    }
}

void ChainCsvReader::Finish() {
    // A text that ends right after a closing quote still has inQuotes_ set, but quoteClosed_ shows
    // that the row is complete.
    if (inQuotes_ && !quoteClosed_) {
        bad_(row_, "a quote is not closed");
        Reset();
    } else if (rowBytes_ > 0) {
        EndRow();
    }
}

void ChainCsvReader::Append(char byte) {
    atCellStart_ = false;
    // Bytes past the limit, or in cells past the expected number, are dropped, so a bad row cannot
    // make the stored cells grow without end.
    if (rowBytes_ > kLongestChainCsvRow) {
        overlong_ = true;
    } else if (cellCount_ < kChainCsvCells) {
        cells_[cellCount_] += byte;
    }
}

// cellCount_ is also the index of the current cell. Each cell is cleared on entry, which is why
// Reset clears only the first.
void ChainCsvReader::EndCell() {
    ++cellCount_;
    if (cellCount_ < kChainCsvCells) {
        cells_[cellCount_].clear();
    }
    atCellStart_ = true;
}

void ChainCsvReader::EndRow() {
    inQuotes_ = false;
    quoteClosed_ = false;
    std::string& last = cells_[std::min(cellCount_, kChainCsvCells - 1)];
    // Removes the CR of a CR LF line end. With too many cells the last stored cell is not the last
    // of the row, so it is left alone.
    if (cellCount_ < kChainCsvCells && !last.empty() && last.back() == '\r') {
        last.pop_back();
    }
    const std::size_t cells = cellCount_ + 1;
    std::string& first = cells_.front();
    // The mark has to go before the comparisons below, or a heading in row 1 would not be
    // recognised.
    if (row_ == 1 && first.starts_with(kByteOrderMark)) {
        first.erase(0, kByteOrderMark.size());
    }
    // The order decides: an overlong row has cut cells, so it is judged first, and a heading is
    // skipped before its cells are counted.
    if (overlong_) {
        bad_(row_, "longer than " + std::to_string(kLongestChainCsvRow) + " bytes");
    } else if (cells == 1 && first.empty()) {
        // An empty row holds no chain.
    } else if (first == kHeaderCell) {
        // The heading of the columns.
    } else if (cells != kChainCsvCells) {
        bad_(row_, std::to_string(cells) + (cells == 1 ? " cell" : " cells") + ", not " +
                       std::to_string(kChainCsvCells));
    } else {
        for (int die = 0; die < core::kDieCount; ++die) {
            // Die index 1, for example, takes cells 3, 4 and 5.
            const std::size_t at = 3 * static_cast<std::size_t>(die);
            SetField(inputs_[die].bore, cells_[at]);
            SetField(inputs_[die].wire, cells_[at + 1]);
            SetField(inputs_[die].count, cells_[at + 2]);
        }
        // inputs_ is overwritten by the next chain, so a taker that needs it longer has to copy
        // it.
        take_(row_, inputs_);
    }
    // Comes after the callbacks, which need the number of the row just ended.
    Reset();
}

void ChainCsvReader::Reset() {
    ++row_;
    cellCount_ = 0;
    cells_.front().clear();
    rowBytes_ = 0;
    atCellStart_ = true;
    inQuotes_ = false;
    quoteClosed_ = false;
    overlong_ = false;
}

}  // namespace cli
