#pragma once
// Reads a file into a line list in pieces, reading no more than the readers look at.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/line_list.h"

namespace cli {

enum class ReadStatus { Read, NotFound, CannotRead, LineTooLong };

// The longest line, in bytes without its line end, that a kept line may have.
inline constexpr std::size_t kLongestLine = 4096;

// Fills lines from the regular file at path as core::LineListLoader does with keptLines,
// reading at most what keptLines lines of kLongestLine bytes and their line ends take. A kept
// line longer than that is LineTooLong: the file is never read whole, and no line is cut.
// Anything that is not a regular file cannot be read.
ReadStatus ReadLines(const std::string& path, core::LineList& lines, int keptLines);

// "not found" or "cannot be read"; empty for the other statuses.
std::string_view ReadProblemText(ReadStatus status);

}  // namespace cli
