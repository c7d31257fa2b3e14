#pragma once
// What the fuzz targets share: the input as text or as a few leading numbers, the cutting of
// the input into parts, and the check that stops the run when an invariant fails.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/line_list.h"

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Exactly count parts, cut at the first count - 1 LF bytes: parts the input does not reach
// are empty, and the last part keeps any further LF.
inline std::vector<std::string_view> SplitParts(std::string_view text, std::size_t count) {
    std::vector<std::string_view> parts;
    parts.reserve(count);
    while (parts.size() + 1 < count) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            break;
        }
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    parts.resize(count);
    return parts;
}

// Takes the first byte of the text as a number (0 when the text is empty).
inline std::uint8_t TakeByte(std::string_view& text) {
    if (text.empty()) {
        return 0;
    }
    const auto byte = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    return byte;
}

inline bool HasLineEndOrZero(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

inline std::vector<std::string> LinesOf(const core::LineList& lines) {
    std::vector<std::string> all;
    for (int i = 0; i < lines.Count(); ++i) {
        all.push_back(lines.Get(i));
    }
    return all;
}

// A broken invariant: named on stderr, then an abort, so libFuzzer keeps the input.
inline void Require(bool holds, const char* invariant) {
    if (!holds) {
        std::fprintf(stderr, "Broken invariant: %s\n", invariant);
        std::abort();
    }
}

}  // namespace fuzz
