#include "cli/file_reading.h"

#include <exception>

#include "platform/os/files.h"

namespace cli {
namespace {

// CR LF, the longest line end.
constexpr std::size_t kLongestLineEnd = 2;

}  // namespace

ReadStatus ReadLines(const std::string& path, core::LineList& lines, int keptLines) {
    if (!os::StampOf(path)) {
        return ReadStatus::NotFound;
    }
    lines.Clear();
    core::LineListLoader loader(lines, keptLines);
    // Kept lines of the longest length and their line ends: a longer one shows within them.
    const std::size_t budget =
        static_cast<std::size_t>(keptLines) * (core::kLongestLine + kLongestLineEnd);
    try {
        os::ReadInPieces(
            path, [&loader](std::string_view piece) { return loader.Take(piece); }, budget);
    } catch (const std::exception&) {
        return ReadStatus::CannotRead;
    }
    loader.Finish();
    if (loader.LineTooLong()) {
        return ReadStatus::LineTooLong;
    }
    return ReadStatus::Read;
}

std::string_view ReadProblemText(ReadStatus status) {
    switch (status) {
        case ReadStatus::NotFound:
            return "not found";
        case ReadStatus::CannotRead:
            return "cannot be read";
        case ReadStatus::Read:
        case ReadStatus::LineTooLong:
            break;
    }
    return {};
}

}  // namespace cli
