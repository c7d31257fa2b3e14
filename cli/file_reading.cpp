#include "cli/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace cli {
namespace {

constexpr std::size_t kPieceSize = 64 * 1024;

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

// Feeds the loader until the content ends or no later piece can change the list.
bool FeedLoader(int descriptor, core::LineListLoader& loader) {
    std::array<char, kPieceSize> piece;
    for (;;) {
        const ssize_t count = read(descriptor, piece.data(), piece.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return false;
        }
        if (count == 0 || !loader.Take({piece.data(), static_cast<std::size_t>(count)})) {
            return true;
        }
    }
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
    if (!FeedLoader(file.Descriptor(), loader)) {
        return ReadStatus::CannotRead;
    }
    loader.Finish();
    return ReadStatus::Read;
}

std::string_view ReadProblemText(ReadStatus status) {
    switch (status) {
        case ReadStatus::NotFound:
            return "not found";
        case ReadStatus::CannotRead:
            return "cannot be read";
        case ReadStatus::Read:
            break;
    }
    return {};
}

}  // namespace cli
