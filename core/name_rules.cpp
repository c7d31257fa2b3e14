/*
 * Judges names byte by byte without the locale, and splices texts in at a caret; each function
 * works only on its arguments.
 */
#include "core/name_rules.h"

#include <algorithm>

namespace core {

// Bytes outside a to z pass unchanged, so length and positions stay those of the input.
std::string UpperCaseLetters(std::string_view text) {
    std::string upper(text);
    for (char& character : upper) {
        if (character >= 'a' && character <= 'z') {
            character = static_cast<char>(character - 'a' + 'A');
        }
    }
    return upper;
}

bool IsAllowedNameCharacter(char character) {
    const char upper = UpperCaseLetters(std::string_view(&character, 1))[0];
    if ((upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9')) {
        return true;
    }
    return std::string_view(" +-._").find(upper) != std::string_view::npos ||
           upper == kSuperscriptTwo || upper == kDiameterSign;
}

// An empty text gives nullopt too; a bad first character gives 0, so callers must test for
// presence, not for a nonzero value.
std::optional<std::size_t> CheckNameCharacters(std::string_view text) {
    const auto found = std::find_if_not(text.begin(), text.end(), IsAllowedNameCharacter);
    if (found == text.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - text.begin());
}

std::string CannotUseMessage(std::string_view character) {
    return "Cannot use \"" + std::string(character) + "\"";
}

Insertion InsertAtCaret(std::string_view text, int caret, std::string_view atStart,
                        std::string_view inside) {
    // The clamp keeps substr from throwing: with "AB", caret 9 becomes 2 and appends, while -1
    // becomes 0 and so selects atStart.
    const auto position = static_cast<std::size_t>(std::clamp(caret, 0, int(text.size())));
    const std::string_view inserted = position == 0 ? atStart : inside;
    std::string result(text.substr(0, position));
    result += inserted;
    result += text.substr(position);
    return {std::move(result), static_cast<int>(position + inserted.size())};
}

}  // namespace core
