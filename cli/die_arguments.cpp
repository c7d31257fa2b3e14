/*
 * Splits one typed die into its three field texts and converts each to the fields' encoding,
 * leaving their values unchecked.
 */
#include "cli/die_arguments.h"

#include <algorithm>

#include "core/text_encoding.h"

namespace cli {

std::optional<core::DieInputTexts> ParseDieArgument(std::string_view argument) {
    // Exactly two slashes guarantee that both finds below succeed; "//" gives three empty fields.
    if (std::count(argument.begin(), argument.end(), '/') != 2) {
        return std::nullopt;
    }
    const std::size_t first = argument.find('/');
    const std::size_t second = argument.find('/', first + 1);
    return core::DieInputTexts{
        core::Utf8ToWindows1252(argument.substr(0, first)),
        core::Utf8ToWindows1252(argument.substr(first + 1, second - first - 1)),
        core::Utf8ToWindows1252(argument.substr(second + 1)),
    };
}

}  // namespace cli
