/*
 * Packs a request into one message and unpacks it from the end backwards, so line ends inside the
 * path need no escaping.
 */
#include "platform/os/hand_over_message.h"

namespace os {

std::string HandOverMessage(const HandOverRequest& request) {
    return request.path + std::string(request.showChecks ? kShowChecksRequest : "") + '\n';
}

std::optional<HandOverRequest> ReadHandOver(std::string_view message) {
    if (message.size() > kLongestHandOver) {
        return std::nullopt;
    }
    if (message.ends_with('\n')) {
        message.remove_suffix(1);
    }
    HandOverRequest request;
    if (message.ends_with(kShowChecksRequest)) {
        message.remove_suffix(kShowChecksRequest.size());
        request.showChecks = true;
    }
    // With the suffixes already off, 4095 bytes of path pass and 4096 do not; a zero byte still
    // here is misplaced.
    if (message.size() > kLongestHandOverPath || message.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    request.path = std::string(message);
    return request;
}

}  // namespace os
