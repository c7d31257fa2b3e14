#include "core/line_list.h"

#include <stdexcept>

namespace core {

const std::string& LineList::Get(int index) const {
    CheckIndex(index);
    return lines_[index];
}

void LineList::Delete(int index) {
    CheckIndex(index);
    lines_.erase(lines_.begin() + index);
}

void LineList::SetBytes(std::string_view bytes) {
    lines_.clear();
    const std::string_view text = bytes.substr(0, bytes.find('\0'));
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines_.emplace_back(text.substr(start));
            return;
        }
        lines_.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // CR LF is one line end; LF CR stays two.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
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

}  // namespace core
