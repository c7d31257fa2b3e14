#pragma once
// The character rule of titles and file names, and the insertion of the special characters
// that the name dialogs offer. Texts are Windows-1252 bytes.

#include <optional>
#include <string>
#include <string_view>

namespace core {

// Diameter sign and superscript two in Windows-1252.
inline constexpr char kDiameterSign = '\xD8';
inline constexpr char kSuperscriptTwo = '\xB2';

// Upper-casing as the name check does it: only the letters a to z change.
std::string UpperCaseLetters(std::string_view text);
// Whether a name may contain the character: its upper-case form is A to Z, 0 to 9, a blank,
// "+", "-", ".", "_", the superscript two or the diameter sign.
bool IsAllowedNameCharacter(char character);
// The position of the first character, from the left, that a name may not contain.
std::optional<std::size_t> CheckNameCharacters(std::string_view text);
// The error line for a character a name may not contain: Cannot use "<character>".
std::string CannotUseMessage(std::string_view character);

struct Insertion {
    std::string text;
    int caret;
};
// Puts a special text in at the caret (the start of a selection, which is kept after it):
// atStart when the caret stands at 0, inside elsewhere. The caret ends after the insertion.
Insertion InsertAtCaret(std::string_view text, int caret, std::string_view atStart,
                        std::string_view inside);

}  // namespace core
