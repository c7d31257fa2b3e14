#pragma once
// Reads a file into a line list in pieces, keeping no more lines than the readers look at.

#include <string>
#include <string_view>

#include "core/line_list.h"

namespace cli {

enum class ReadStatus { Read, NotFound, CannotRead };

// Fills lines from the regular file at path as core::LineListLoader does with keptLines;
// anything that is not a regular file cannot be read.
ReadStatus ReadLines(const std::string& path, core::LineList& lines, int keptLines);

// "not found" or "cannot be read"; empty for Read.
std::string_view ReadProblemText(ReadStatus status);

}  // namespace cli
