/*
 * Escapes control characters in text bound for the terminal and picks how ratios are emphasised.
 * TerminalText walks the input from the front, taking one ASCII byte or one decoded UTF-8
 * character at a time, and either copies it or writes it as hex. DecodeMultiByte decides whether
 * the bytes at the front form a valid character.
 */
#include "cli/terminal.h"

#include <array>
#include <cstdint>
#include <optional>

namespace cli {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr char32_t kFirstC1 = 0x80;
constexpr char32_t kLastC1 = 0x9F;
constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kFirstPrintable = 0x20;

// Writes exactly two digits, so value must be at most 0xFF: 0x1B becomes "\x1b".
void AppendEscaped(std::string& out, std::uint32_t value) {
    out += "\\x";
    out += kHexDigits[(value >> 4) & 0xF];
    out += kHexDigits[value & 0xF];
}

struct Character {
    char32_t codePoint;
    std::size_t length;
};

// The well-formed UTF-8 character of two to four bytes at the start of text: no overlong
// form, no surrogate, nothing beyond U+10FFFF.
std::optional<Character> DecodeMultiByte(std::string_view text) {
    // A lead byte has this form if its bits under leadMask equal lead; smallest is the least code
    // point that needs this length.
    struct Form {
        unsigned char lead, leadMask;
        std::size_t length;
        char32_t smallest;
    };
    constexpr std::array<Form, 3> kForms = {{
        {0xC0, 0xE0, 2, 0x80},
        {0xE0, 0xF0, 3, 0x800},
        {0xF0, 0xF8, 4, 0x10000},
    }};
    const auto lead = static_cast<unsigned char>(text.front());
    for (const Form& form : kForms) {
        if ((lead & form.leadMask) != form.lead) {
            continue;
        }
        if (text.size() < form.length) {
            return std::nullopt;
        }
        // The bits outside the mask begin the code point and each further byte adds six: 0xC2 0x9B
        // gives 2, then 2 * 64 + 0x1B = 0x9B, a C1 control.
        char32_t codePoint = lead & static_cast<unsigned char>(~form.leadMask);
        for (std::size_t i = 1; i < form.length; ++i) {
            const auto next = static_cast<unsigned char>(text[i]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        // The smallest value rejects overlong forms: 0xC0 0x80 decodes to 0, below 0x80.
        if (codePoint < form.smallest || surrogate || codePoint > 0x10FFFF) {
            return std::nullopt;
        }
        return Character{codePoint, form.length};
    }
    // Reached by a continuation byte standing alone and by lead bytes from 0xF8 up.
    return std::nullopt;
}

}  // namespace

std::string TerminalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        if (byte < kFirstPrintable || byte == kDelete) {
            AppendEscaped(out, byte);
            text.remove_prefix(1);
            continue;
        }
        if (byte < 0x80) {
            out += text.front();
            text.remove_prefix(1);
            continue;
        }
        const std::optional<Character> character = DecodeMultiByte(text);
        if (!character) {
            // Only one byte is consumed, so the bytes after it are examined afresh and a valid
            // character or a control among them is still recognised.
            AppendEscaped(out, byte);
            text.remove_prefix(1);
        } else if (character->codePoint >= kFirstC1 && character->codePoint <= kLastC1) {
            AppendEscaped(out, character->codePoint);
            text.remove_prefix(character->length);
        } else {
            out += text.substr(0, character->length);
            text.remove_prefix(character->length);
        }
    }
    return out;
}

RatioMark ChooseRatioMark(bool outputIsTerminal, const char* term, const char* noColor) {
    const bool colourTerminal =
        term != nullptr && !std::string_view(term).empty() && std::string_view(term) != "dumb";
    // NO_COLOR counts as set even when its value is empty, whereas an empty TERM counts as no
    // colour terminal.
    return outputIsTerminal && colourTerminal && noColor == nullptr ? RatioMark::Colour
                                                                    : RatioMark::Exclamation;
}

}  // namespace cli
