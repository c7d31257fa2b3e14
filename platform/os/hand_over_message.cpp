#include "platform/os/hand_over_message.h"

namespace os {

std::string HandOverMessage(const std::string& diskPath) {
    return diskPath + '\n';
}

std::optional<std::string> HandOverPath(std::string_view message) {
    if (message.size() > kLongestHandOver || message.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    if (message.ends_with('\n')) {
        message.remove_suffix(1);
    }
    return std::string(message);
}

}  // namespace os
