#pragma once
// A die shop's own export of its dies (any columns, any order) taken into the die stock: the
// user says which column holds the bore, the count, the id and the note.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conductor/plant_tables.h"

namespace conductor {

// Which of the export's columns, counted from 0, holds each part of a die; a part without one
// stays blank, and a die without a count column counts as one die.
struct DieColumns {
    std::optional<std::size_t> bore;
    std::optional<std::size_t> count;
    std::optional<std::size_t> id;
    std::optional<std::size_t> note;
    bool header = true;  // the first row that is not blank names the columns
};

// The cells of the export's first row that is not blank, as the mapping offers its columns.
std::vector<std::string> ExportColumns(std::string_view text);

// The columns a header suggests by their names ("Bore Ø", "Qty", "Die no.", "Remark"), else the
// first four in the die stock's own order.
DieColumns GuessDieColumns(const std::vector<std::string>& header);

// The dies of the export read as dies.csv's rows are, sorted by bore; a row that cannot be read
// is named by its row in the export: "row 4: the bore "11,3x" is no number".
DieStockReading ImportDieStock(std::string_view text, const DieColumns& columns);

// The problems of a plant table with "<file> row N" renamed by the row's name for N.
RowProblems RowsRenamed(const RowProblems& problems, std::string_view file,
                        const std::function<std::string(long)>& rowName);

}  // namespace conductor
