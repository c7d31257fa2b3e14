// LineList::SetBytes on any bytes: no line holds CR, LF or NUL; the lines hold no more bytes
// than the text before the first NUL; only an empty text, or one with a line longer than
// kLongestLine, has no lines; Bytes() writes each line with CR LF, and loading that gives the
// same lines again.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/line_list.h"
#include "fuzz/fuzz_support.h"

namespace {

bool HasLineLongerThanTheLimit(std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        if (end - start > core::kLongestLine) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::AsText(data, size);
    core::LineList lines;
    lines.SetBytes(bytes);
    const std::vector<std::string> loaded = fuzz::LinesOf(lines);

    const std::size_t textSize = std::min(bytes.find('\0'), bytes.size());
    std::size_t lineBytes = 0;
    for (const std::string& line : loaded) {
        fuzz::Require(!fuzz::HasLineEndOrZero(line), "no line holds CR, LF or NUL");
        lineBytes += line.size();
    }
    fuzz::Require(lineBytes <= textSize, "the lines come from the text before the first NUL");
    fuzz::Require(
        loaded.empty() == (textSize == 0 || HasLineLongerThanTheLimit(bytes.substr(0, textSize))),
        "only an empty text, or one with a line too long, has no lines");

    const std::string saved = lines.Bytes();
    fuzz::Require(saved.size() == lineBytes + 2 * loaded.size(), "each line ends with CR LF");
    core::LineList reloaded;
    reloaded.SetBytes(saved);
    fuzz::Require(fuzz::LinesOf(reloaded) == loaded, "saved lines load back the same");
    fuzz::Require(reloaded.Bytes() == saved, "saving again gives the same bytes");
    return 0;
}
