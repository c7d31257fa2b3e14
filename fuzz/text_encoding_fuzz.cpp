// The Windows-1252 conversions on any bytes. Every Windows-1252 text, the five undefined bytes
// included, comes back from UTF-8 unchanged and its UTF-8 holds nothing foreign or broken. Read
// as UTF-8, the bytes give at most one byte per character; each noted character stands as "?"
// in the text and is one well-formed sequence; and where nothing was broken, spelling the noted
// text back gives the bytes again.

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/text_encoding.h"
#include "fuzz/fuzz_support.h"

namespace {

std::size_t QuestionMarks(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '?'));
}

void CheckAsWindows1252(std::string_view text) {
    const std::string utf8 = core::Windows1252ToUtf8(text);
    fuzz::Require(core::Utf8ToWindows1252(utf8) == text, "Windows-1252 survives the round trip");
    const core::NotedText noted = core::Utf8ToWindows1252Noting(utf8);
    fuzz::Require(noted.foreign.empty() && QuestionMarks(noted.text) == QuestionMarks(text),
                  "the UTF-8 form holds nothing foreign or broken");
    fuzz::Require(core::Windows1252ToUtf8(text, {}) == utf8, "no noted character changes nothing");
}

void CheckAsUtf8(std::string_view utf8) {
    const core::NotedText noted = core::Utf8ToWindows1252Noting(utf8);
    fuzz::Require(noted.text == core::Utf8ToWindows1252(utf8), "noting changes no byte");
    fuzz::Require(noted.text.size() <= utf8.size(), "at most one byte per character");
    for (const auto& [position, character] : noted.foreign) {
        fuzz::Require(position >= 0 && static_cast<std::size_t>(position) < noted.text.size() &&
                          noted.text[position] == '?',
                      "a noted character stands as ?");
        fuzz::Require(character.size() >= 2 && character.size() <= 4 &&
                          core::Utf8ToWindows1252Noting(character).foreign.size() == 1,
                      "a noted character is one well-formed sequence");
    }
    // Every "?" is a typed one, a noted one or a broken piece.
    const std::size_t typedOrNoted = QuestionMarks(utf8) + noted.foreign.size();
    fuzz::Require(QuestionMarks(noted.text) >= typedOrNoted, "typed ? marks are kept");
    if (QuestionMarks(noted.text) == typedOrNoted) {
        fuzz::Require(core::Windows1252ToUtf8(noted.text, noted.foreign) == utf8,
                      "well-formed UTF-8 is spelled back as it was typed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::AsText(data, size);
    CheckAsWindows1252(bytes);
    CheckAsUtf8(bytes);
    return 0;
}
