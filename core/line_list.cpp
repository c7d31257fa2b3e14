#include "core/line_list.h"

#include <limits>
#include <stdexcept>

namespace core {

namespace {

constexpr std::string_view kLineEnds = "\r\n";

}  // namespace

const std::string& LineList::Get(int index) const {
    CheckIndex(index);
    return lines_[index];
}

void LineList::Delete(int index) {
    CheckIndex(index);
    lines_.erase(lines_.begin() + index);
}

void LineList::SetBytes(std::string_view bytes) {
    SetBytes(bytes, std::numeric_limits<int>::max());
}

void LineList::SetBytes(std::string_view bytes, int keptLines) {
    LineListLoader loader(*this, keptLines);
    loader.Take(bytes);
    loader.Finish();
}

std::string LineList::Bytes() const {
    std::string bytes;
    for (const std::string& line : lines_) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

void LineList::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    }
}

LineListLoader::LineListLoader(LineList& lines, int keptLines)
    : lines_(lines), keptLines_(keptLines) {
    lines_.Clear();
}

bool LineListLoader::Take(std::string_view piece) {
    if (textEnded_ || lineTooLong_ || !summary_.empty()) {
        return false;
    }
    const std::size_t zero = piece.find('\0');
    if (zero != std::string_view::npos) {
        piece = piece.substr(0, zero);
        textEnded_ = true;
    }
    // A CR at the end of the last piece and an LF at the start of this one are one line end.
    if (afterCr_ && !piece.empty()) {
        afterCr_ = false;
        if (piece.front() == '\n') {
            piece.remove_prefix(1);
        }
    }
    LookAtLaterLines(KeepLines(piece));
    return !textEnded_ && !lineTooLong_ && summary_.empty();
}

void LineListLoader::Finish() {
    if (lineTooLong_) {
        return;
    }
    if (!unendedLine_.empty()) {
        lines_.Add(std::move(unendedLine_));
        unendedLine_.clear();
    }
    if (laterLines_) {
        lines_.Add(summary_);
    }
}

std::string_view LineListLoader::KeepLines(std::string_view piece) {
    while (KeepsLines() && !piece.empty()) {
        const std::size_t end = piece.find_first_of(kLineEnds);
        if (!ExtendLine(piece.substr(0, end)) || end == std::string_view::npos) {
            return {};
        }
        lines_.Add(std::move(unendedLine_));
        unendedLine_.clear();
        // CR LF is one line end; LF CR stays two.
        const bool isCr = piece[end] == '\r';
        const bool crLf = isCr && end + 1 < piece.size() && piece[end + 1] == '\n';
        afterCr_ = isCr && end + 1 == piece.size();
        piece.remove_prefix(end + (crLf ? 2 : 1));
    }
    return piece;
}

bool LineListLoader::ExtendLine(std::string_view bytes) {
    if (unendedLine_.size() + bytes.size() > kLongestLine) {
        lineTooLong_ = true;
        unendedLine_.clear();
        lines_.Clear();
        return false;
    }
    unendedLine_.append(bytes);
    return true;
}

// Beyond the kept lines only two things matter: that a line is there at all, and whether
// one of them holds a byte that is not a line end.
void LineListLoader::LookAtLaterLines(std::string_view piece) {
    if (piece.empty()) {
        return;
    }
    laterLines_ = true;
    const std::size_t content = piece.find_first_not_of(kLineEnds);
    if (content != std::string_view::npos) {
        summary_.assign(1, piece[content]);
    }
}

}  // namespace core
