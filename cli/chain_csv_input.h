#pragma once
// Many die chains from CSV: one chain a row, the fifteen input fields bore1, wire1, count1, ...,
// bore5, wire5, count5 as the calculation window holds them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/die_chain.h"

namespace cli {

inline constexpr std::size_t kChainCsvCells = 3 * core::kDieCount;
// The longest row, in bytes; a longer one is a bad row.
inline constexpr std::size_t kLongestChainCsvRow = 64 * 1024;

// Splits CSV text, fed in pieces of any size, into chains. Cells follow RFC 4180 (a quoted cell
// may hold commas, doubled quotes and line ends); a row ends with LF or CR LF. Rows are numbered
// from 1 as they stand in the text; an empty row and a header row (its first cell "bore1") are
// skipped. A row of another number of cells, an unclosed quote or an overlong row goes to
// bad, with its number and why; the reading goes on with the next row. The cells are UTF-8
// and reach the chain in Windows-1252, as typed fields do.
class ChainCsvReader {
  public:
    using ChainTaker = std::function<void(long row, const core::ChainInputs& inputs)>;
    using BadRowTaker = std::function<void(long row, const std::string& problem)>;

    ChainCsvReader(ChainTaker take, BadRowTaker bad);

    void Feed(std::string_view piece);
    // Ends the last row when the text does not end with a line end.
    void Finish();

  private:
    void Append(char byte);
    void EndCell();
    void EndRow();
    void Reset();

    ChainTaker take_;
    BadRowTaker bad_;
    std::vector<std::string> cells_;
    std::size_t cellCount_ = 0;
    std::size_t rowBytes_ = 0;
    long row_ = 1;
    bool atCellStart_ = true;
    bool inQuotes_ = false;
    bool quoteClosed_ = false;  // a quote inside quotes: the end, or the first of a doubled one
    bool overlong_ = false;
    core::ChainInputs inputs_{};
};

}  // namespace cli
