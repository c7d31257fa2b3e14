#pragma once
// The message that a later start sends to the running copy: the disk path of its file (empty:
// none) and a line end, as bytes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace os {

// The longest message the running copy takes: a path as long as the system allows (4,095
// bytes) and its line end. A longer one is dropped unread.
inline constexpr std::size_t kLongestHandOver = 4096;

std::string HandOverMessage(const std::string& diskPath);
// The path a whole message names: its one line end taken off (a path may hold line ends
// inside). None for a message longer than kLongestHandOver, or holding a zero byte, which no
// path holds.
std::optional<std::string> HandOverPath(std::string_view message);

}  // namespace os
