#include "core/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {
namespace {

using namespace std::string_view_literals;

using TextPair = std::pair<std::string_view, std::string_view>;

// Windows-1252 text and its UTF-8 form.
const std::vector<TextPair> kCharacters = {
    {"A", "A"},
    {"\0"sv, "\0"sv},
    {"\xD8", "\xC3\x98"},      // Ø
    {"\xB2", "\xC2\xB2"},      // ²
    {"\xA0", "\xC2\xA0"},      // no-break space
    {"\xFF", "\xC3\xBF"},      // ÿ
    {"\x80", "\xE2\x82\xAC"},  // €
    {"\x8A", "\xC5\xA0"},      // Š
    {"\x99", "\xE2\x84\xA2"},  // ™
    {"\x9F", "\xC5\xB8"},      // Ÿ
    {"\x81", "\xC2\x81"},      // undefined bytes stand for the C1 control of the same number
    {"\x8D", "\xC2\x8D"},
    {"\x8F", "\xC2\x8F"},
    {"\x90", "\xC2\x90"},
    {"\x9D", "\xC2\x9D"},
    {"\xD8 12 mm\xB2", "\xC3\x98 12 mm\xC2\xB2"},
    {"", ""},
};

TEST(TextEncoding, Windows1252ToUtf8) {
    for (const auto& [windows1252, utf8] : kCharacters) {
        EXPECT_EQ(Windows1252ToUtf8(windows1252), utf8) << utf8;
    }
}

TEST(TextEncoding, Utf8ToWindows1252) {
    for (const auto& [windows1252, utf8] : kCharacters) {
        EXPECT_EQ(Utf8ToWindows1252(utf8), windows1252) << utf8;
    }
}

TEST(TextEncoding, EveryByteSurvivesTheRoundTrip) {
    for (int code = 0; code < 256; ++code) {
        const std::string byte(1, static_cast<char>(code));
        EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(byte)), byte) << code;
    }
}

TEST(TextEncoding, CharactersOutsideWindows1252BecomeQuestionMarks) {
    const std::vector<TextPair> cases = {
        {"\xCE\xA9", "?"},          // Ω
        {"\xE4\xB8\xAD", "?"},      // a CJK character
        {"\xF0\x9F\x98\x80", "?"},  // an emoji, four bytes
        {"\xC2\x80", "?"},          // U+0080: byte 0x80 is the euro sign
        {"a\xCE\xA9"
         "b",
         "a?b"},
    };
    for (const auto& [utf8, windows1252] : cases) {
        EXPECT_EQ(Utf8ToWindows1252(utf8), windows1252) << utf8;
    }
}

TEST(TextEncoding, MalformedUtf8BecomesOneQuestionMarkPerBrokenPiece) {
    const std::vector<TextPair> cases = {
        {"\x80", "?"},      // lone continuation byte
        {"\xE2\x82", "?"},  // cut short at the end
        {"\xE2\x82"
         "A",
         "?A"},                        // cut short before a character
        {"\xC0\xAF", "??"},            // overlong form of "/"
        {"\xE0\x80\x80", "???"},       // overlong three-byte form
        {"\xED\xA0\x80", "???"},       // surrogate
        {"\xF4\x90\x80\x80", "????"},  // above U+10FFFF
        {"\xF5\x80", "??"},            // byte never used in UTF-8
        {"\xFF"
         "A",
         "?A"},
    };
    for (const auto& [utf8, windows1252] : cases) {
        EXPECT_EQ(Utf8ToWindows1252(utf8), windows1252) << testing::PrintToString(utf8);
    }
}

TEST(TextEncoding, CharactersOutsideWindows1252AreNotedAsTypedAndSpelledBack) {
    struct Case {
        std::string utf8;
        std::string windows1252;
        ForeignCharacters foreign;
    };
    const std::vector<Case> cases = {
        {"Cable", "Cable", {}},
        {"\xC5\x82", "?", {{0, "\xC5\x82"}}},  // l with stroke
        {"a\xC3\x98\xC5\x91"
         "b",
         "a\xD8?b",
         {{2, "\xC5\x91"}}},  // O with stroke is held
        {"\xF0\x9F\x94\xA9x\xD0\x96", "?x?", {{0, "\xF0\x9F\x94\xA9"}, {2, "\xD0\x96"}}},
        {"?\xE2\x82\xAC", "?\x80", {}},  // a typed "?" and the euro sign are no strangers
        {"\xFF", "?", {}},               // malformed input is not a typed character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.utf8));
        const NotedText noted = Utf8ToWindows1252Noting(c.utf8);
        EXPECT_EQ(noted.text, c.windows1252);
        EXPECT_EQ(noted.foreign, c.foreign);
        if (c.utf8 != "\xFF") {
            EXPECT_EQ(Windows1252ToUtf8(noted.text, noted.foreign), c.utf8) << "spelled back";
        }
    }
}

}  // namespace
}  // namespace core
