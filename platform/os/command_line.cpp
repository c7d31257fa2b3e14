/*
 * Cuts a command line in one pass from left to right that tracks whether a quote is open, and
 * trims or unquotes single texts, with one set of blanks behind it all.
 */
#include "platform/os/command_line.h"

#include <string_view>

namespace os {

namespace {

constexpr std::string_view kBlanks = " \t";

}  // namespace

bool IsBlank(char c) {
    return kBlanks.find(c) != std::string_view::npos;
}

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;  // also true for a word made only of quotes
    bool quoted = false;
    for (const char c : commandLine) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (IsBlank(c) && !quoted) {
            if (inWord) {
                words.push_back(word);
                word.clear();
                inWord = false;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no blank after it to end it, so it is added here.
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

std::string TrimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(kBlanks);
    // For " ab " first is 1 and the last non-blank is at 2, so the length is 2 + 1 - 1 = 2.
    return first == std::string::npos
               ? std::string()
               : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::string OneName(const std::string& text) {
    const std::string name = TrimBlanks(text);
    // Two characters at least, or a lone quote would count as both ends of a pair.
    const bool enclosed = name.size() >= 2 && name.front() == '"' && name.back() == '"';
    return enclosed ? name.substr(1, name.size() - 2) : name;
}

std::string RestAfterFirstWord(const std::string& commandLine) {
    const std::string line = TrimBlanks(commandLine);
    size_t pos = 0;
    bool quoted = false;
    while (pos < line.size() && (quoted || !IsBlank(line[pos]))) {
        // Flips at a quote: in "a b" c the blank at 2 is passed and the one at 5 ends the word.
        quoted = quoted != (line[pos] == '"');
        ++pos;
    }
    return TrimBlanks(line.substr(pos));
}

}  // namespace os
