// crcalc's die arguments on any text: an argument is a die exactly when it holds two "/", its
// parts are the Windows-1252 texts between them, and what the table shows of each part holds
// no control character.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "cli/die_arguments.h"
#include "cli/terminal.h"
#include "core/text_encoding.h"
#include "fuzz/fuzz_support.h"

namespace {

// No byte below 0x20, no DEL and no C1 control (U+0080 to U+009F, "\xC2\x80" to "\xC2\x9F").
bool HoldsNoControl(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || c1) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view argument = fuzz::AsText(data, size);
    const std::optional<core::DieInputTexts> die = cli::ParseDieArgument(argument);
    fuzz::Require(die.has_value() == (std::count(argument.begin(), argument.end(), '/') == 2),
                  "a die exactly when the argument holds two \"/\"");
    if (!die) {
        return 0;
    }
    fuzz::Require(
        die->bore + "/" + die->wire + "/" + die->count == core::Utf8ToWindows1252(argument),
        "the parts joined by \"/\" are the argument in Windows-1252");
    for (const std::string* part : {&die->bore, &die->wire, &die->count}) {
        fuzz::Require(part->find('/') == std::string::npos, "no part holds a \"/\"");
        fuzz::Require(HoldsNoControl(cli::TerminalText(core::Windows1252ToUtf8(*part))),
                      "the table shows no control character of a part");
    }
    return 0;
}
