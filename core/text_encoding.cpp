#include "core/text_encoding.h"

#include <array>
#include <optional>

namespace core {
namespace {

// Code points of the bytes 0x80 to 0x9F. The five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 control of the same number.
constexpr std::array<char32_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr unsigned char kHighControlFirst = 0x80;
constexpr unsigned char kHighControlLast = 0x9F;
constexpr char kReplacement = '?';

char32_t CodePointOf(unsigned char byte) {
    if (byte >= kHighControlFirst && byte <= kHighControlLast) {
        return kHighControlRange[byte - kHighControlFirst];
    }
    return byte;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        // Every Windows-1252 character lies in the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::optional<char> Windows1252ByteOf(char32_t code) {
    if (code < kHighControlFirst || (code > kHighControlLast && code <= 0xFF)) {
        return static_cast<char>(code);
    }
    for (std::size_t index = 0; index < kHighControlRange.size(); ++index) {
        if (kHighControlRange[index] == code) {
            return static_cast<char>(kHighControlFirst + index);
        }
    }
    return std::nullopt;
}

// The shape of a well-formed UTF-8 sequence by its first byte: the number of continuation
// bytes, the range allowed for the first of them (which excludes overlong forms, surrogates
// and code points above U+10FFFF) and the payload bits of the first byte.
struct SequenceStart {
    int continuationCount;
    unsigned char secondLow;
    unsigned char secondHigh;
    char32_t payload;
};

std::optional<SequenceStart> SequenceStartOf(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return SequenceStart{1, 0x80, 0xBF, lead & 0x1Fu};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return SequenceStart{2, low, high, lead & 0x0Fu};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return SequenceStart{3, low, high, lead & 0x07u};
    }
    return std::nullopt;
}

// Decodes the sequence at the start of the text and removes it. A malformed sequence gives
// nothing and removes its longest well-formed beginning (at least one byte), so that the
// decoding goes on at the first byte that does not belong to it.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    const std::optional<SequenceStart> start = SequenceStartOf(lead);
    if (!start) {
        return std::nullopt;
    }
    char32_t code = start->payload;
    unsigned char low = start->secondLow;
    unsigned char high = start->secondHigh;
    for (int index = 0; index < start->continuationCount; ++index) {
        if (text.empty()) {
            return std::nullopt;
        }
        const auto byte = static_cast<unsigned char>(text.front());
        if (byte < low || byte > high) {
            return std::nullopt;
        }
        code = (code << 6) | (byte & 0x3Fu);
        text.remove_prefix(1);
        low = 0x80;
        high = 0xBF;
    }
    return code;
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(ch)));
    }
    return out;
}

std::string Utf8ToWindows1252(std::string_view text) {
    return Utf8ToWindows1252Noting(text).text;
}

NotedText Utf8ToWindows1252Noting(std::string_view text) {
    NotedText out;
    out.text.reserve(text.size());
    while (!text.empty()) {
        const std::string_view rest = text;
        const std::optional<char32_t> code = TakeCodePoint(text);
        const std::optional<char> byte = code ? Windows1252ByteOf(*code) : std::nullopt;
        if (code && !byte) {
            const int position = static_cast<int>(out.text.size());
            out.foreign[position] = std::string(rest.substr(0, rest.size() - text.size()));
        }
        out.text += byte.value_or(kReplacement);
    }
    return out;
}

std::string Windows1252ToUtf8(std::string_view text, const ForeignCharacters& foreign) {
    if (foreign.empty()) {
        return Windows1252ToUtf8(text);
    }
    std::string out;
    for (std::size_t position = 0; position < text.size(); ++position) {
        const auto found = foreign.find(static_cast<int>(position));
        if (found != foreign.end()) {
            out += found->second;
        } else {
            AppendUtf8(out, CodePointOf(static_cast<unsigned char>(text[position])));
        }
    }
    return out;
}

}  // namespace core
