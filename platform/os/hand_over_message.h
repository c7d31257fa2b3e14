#pragma once
// The message that a later start sends to the running copy: the disk path of its file (empty:
// none), then, when the start asks for the conductor checks window, a zero byte and "checks",
// and a line end, as bytes. A copy that knows no such request drops a message with a zero byte,
// which no path holds, so it never opens a wrong file.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace os {

// The longest path the system allows.
inline constexpr std::size_t kLongestHandOverPath = 4095;
inline constexpr std::string_view kShowChecksRequest{"\0checks", 7};
// The longest message the running copy takes; a longer one is dropped unread.
inline constexpr std::size_t kLongestHandOver =
    kLongestHandOverPath + kShowChecksRequest.size() + 1;

struct HandOverRequest {
    std::string path;
    bool showChecks = false;
    bool operator==(const HandOverRequest&) const = default;
};

std::string HandOverMessage(const HandOverRequest& request);
// What a whole message asks for: its one line end taken off (a path may hold line ends
// inside). None for a path longer than the system allows, or a zero byte that does not begin
// the request for the checks window at the end.
std::optional<HandOverRequest> ReadHandOver(std::string_view message);

}  // namespace os
