// The name dialogs' rules on any texts. Upper-casing changes only a to z; the check reports the
// first character the rule refuses, and the rule judges a character as its upper-case form.
// InsertAtCaret (caret from the first two bytes, then name, text at the start and text inside,
// cut at LF) puts the one offered text in at the caret held within the name, and leaves the
// caret after it.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/name_rules.h"
#include "fuzz/fuzz_support.h"

namespace {

void CheckUpperCase(std::string_view text) {
    const std::string upper = core::UpperCaseLetters(text);
    fuzz::Require(upper.size() == text.size(), "upper-casing keeps the length");
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isLower = text[i] >= 'a' && text[i] <= 'z';
        fuzz::Require(upper[i] == (isLower ? text[i] - 'a' + 'A' : text[i]),
                      "only a to z change, to A to Z");
        fuzz::Require(
            core::IsAllowedNameCharacter(text[i]) == core::IsAllowedNameCharacter(upper[i]),
            "a character is judged as its upper-case form");
    }
}

void CheckNameCharacters(std::string_view text) {
    const std::optional<std::size_t> refused = core::CheckNameCharacters(text);
    const std::size_t allowedPart = refused.value_or(text.size());
    fuzz::Require(allowedPart <= text.size(), "the refused position lies in the name");
    for (std::size_t i = 0; i < allowedPart; ++i) {
        fuzz::Require(core::IsAllowedNameCharacter(text[i]), "no refused character before it");
    }
    fuzz::Require(!refused || !core::IsAllowedNameCharacter(text[*refused]),
                  "the reported character is refused");
}

void CheckInsertion(std::string_view name, int caret, std::string_view atStart,
                    std::string_view inside) {
    const core::Insertion insertion = core::InsertAtCaret(name, caret, atStart, inside);
    const std::size_t position = static_cast<std::size_t>(
        std::clamp<long long>(caret, 0, static_cast<long long>(name.size())));
    const std::string_view inserted = position == 0 ? atStart : inside;
    fuzz::Require(insertion.text.size() == name.size() + inserted.size(),
                  "the result holds the name and the inserted text");
    fuzz::Require(
        insertion.caret >= 0 && static_cast<std::size_t>(insertion.caret) <= insertion.text.size(),
        "the caret stands within the result");
    fuzz::Require(insertion.caret == static_cast<int>(position + inserted.size()),
                  "the caret stands after the inserted text");
    fuzz::Require(insertion.text == std::string(name.substr(0, position)) + std::string(inserted) +
                                        std::string(name.substr(position)),
                  "the text is put in at the caret");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = fuzz::AsText(data, size);
    CheckUpperCase(text);
    CheckNameCharacters(text);

    // A caret of -32768 to 32767: before the name, within it and beyond its end.
    const auto high = fuzz::TakeByte(text);
    const int caret = static_cast<std::int16_t>(high << 8 | fuzz::TakeByte(text));
    const std::vector<std::string_view> parts = fuzz::SplitParts(text, 3);
    CheckInsertion(parts[0], caret, parts[1], parts[2]);
    return 0;
}
