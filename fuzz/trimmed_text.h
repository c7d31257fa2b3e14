#pragma once
// The number parsers take trimmed texts: TrimControlAndBlank, checked on the way.

#include <string_view>

#include "core/numbers.h"
#include "fuzz/fuzz_support.h"

namespace fuzz {

inline bool IsControlOrBlank(char ch) {
    return static_cast<unsigned char>(ch) <= 32;
}

// The trimmed text, after checking that it is the middle of the text with only codes 0 to 32
// removed from both ends, and none left at either end.
inline std::string_view CheckedTrim(std::string_view text) {
    const std::string_view trimmed = core::TrimControlAndBlank(text);
    const std::size_t front = trimmed.empty() ? text.size() : trimmed.data() - text.data();
    Require(front + trimmed.size() <= text.size(), "the trimmed text lies inside the text");
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool removed = i < front || i >= front + trimmed.size();
        Require(!removed || IsControlOrBlank(text[i]), "only codes 0 to 32 are removed");
    }
    Require(trimmed.empty() ||
                (!IsControlOrBlank(trimmed.front()) && !IsControlOrBlank(trimmed.back())),
            "no code 0 to 32 is left at either end");
    return trimmed;
}

}  // namespace fuzz
