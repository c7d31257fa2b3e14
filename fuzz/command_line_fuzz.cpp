// The command line reader on any text: no word holds a quote, the words quoted and joined by
// blanks read back as the same words, the text after the first word holds the other words of
// the trimmed line, and the trimmed text and the one name come from the text without the
// blanks around it.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/os/command_line.h"

namespace {

bool StartsOrEndsWithBlank(const std::string& text) {
    return !text.empty() && (os::IsBlank(text.front()) || os::IsBlank(text.back()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(fuzz::AsText(data, size));
    const std::vector<std::string> words = os::SplitCommandLine(line);

    std::string quoted;
    for (const std::string& word : words) {
        fuzz::Require(word.find('"') == std::string::npos, "no word holds a quote");
        quoted += (quoted.empty() ? "\"" : " \"") + word + "\"";
    }
    fuzz::Require(os::SplitCommandLine(quoted) == words, "quoted words read back the same");

    // Blanks at the end of the line go even from a quote left open there.
    const std::string trimmed = os::TrimBlanks(line);
    const std::vector<std::string> trimmedWords = os::SplitCommandLine(trimmed);
    const std::string rest = os::RestAfterFirstWord(line);
    const std::vector<std::string> others(
        trimmedWords.empty() ? trimmedWords.begin() : trimmedWords.begin() + 1, trimmedWords.end());
    fuzz::Require(os::SplitCommandLine(rest) == others, "the rest holds the other words");
    fuzz::Require(!StartsOrEndsWithBlank(rest), "the rest has no blanks around it");

    fuzz::Require(!StartsOrEndsWithBlank(trimmed), "trimmed text has no blanks around it");
    fuzz::Require(line.find(trimmed) != std::string::npos, "trimmed text comes from the text");
    fuzz::Require(os::TrimBlanks(trimmed) == trimmed, "trimming twice changes nothing");
    fuzz::Require(trimmed.empty() == (line.find_first_not_of(" \t") == std::string::npos),
                  "only a text of blanks trims to nothing");

    const std::string name = os::OneName(line);
    fuzz::Require(name == trimmed || "\"" + name + "\"" == trimmed,
                  "the one name is the trimmed text, or what a pair of quotes encloses");
    return 0;
}
