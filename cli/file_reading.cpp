#include "cli/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace cli {
namespace {

constexpr std::size_t kPieceSize = 64 * 1024;
// CR LF, the longest line end.
constexpr std::size_t kLongestLineEnd = 2;

// Closes the descriptor however the reading ends.
class OpenFile {
  public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Descriptor() const { return descriptor_; }

  private:
    int descriptor_;
};

bool IsRegularFile(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// Feeds the loader until the content ends, no later piece can change the list, or the budget
// of bytes is spent; false when a read fails.
bool FeedLoader(int descriptor, core::LineListLoader& loader, std::size_t budget) {
    std::array<char, kPieceSize> piece;
    std::size_t bytesRead = 0;
    while (bytesRead < budget) {
        const std::size_t wanted = std::min(piece.size(), budget - bytesRead);
        const ssize_t count = read(descriptor, piece.data(), wanted);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return false;
        }
        bytesRead += static_cast<std::size_t>(count);
        if (count == 0 || !loader.Take({piece.data(), static_cast<std::size_t>(count)})) {
            return true;
        }
    }
    return true;
}

// Kept lines of kLongestLine bytes fill the budget at most, so a longer one shows among the
// lines read, whole or cut off by the budget.
bool HasLineTooLong(const core::LineList& lines, int keptLines) {
    for (int i = 0; i < std::min(lines.Count(), keptLines); ++i) {
        if (lines.Get(i).size() > kLongestLine) {
            return true;
        }
    }
    return false;
}

}  // namespace

ReadStatus ReadLines(const std::string& path, core::LineList& lines, int keptLines) {
    // Non-blocking, so that opening a FIFO does not wait for a writer before it is refused.
    const OpenFile file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Descriptor() < 0) {
        return errno == ENOENT || errno == ENOTDIR ? ReadStatus::NotFound : ReadStatus::CannotRead;
    }
    if (!IsRegularFile(file.Descriptor())) {
        return ReadStatus::CannotRead;
    }
    lines.Clear();
    core::LineListLoader loader(lines, keptLines);
    const std::size_t budget =
        static_cast<std::size_t>(keptLines) * (kLongestLine + kLongestLineEnd);
    if (!FeedLoader(file.Descriptor(), loader, budget)) {
        return ReadStatus::CannotRead;
    }
    loader.Finish();
    if (HasLineTooLong(lines, keptLines)) {
        lines.Clear();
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
