#pragma once
// Dies typed on the command line as "bore/wire/count".

#include <optional>
#include <string_view>

#include "core/die_chain.h"

namespace cli {

// The three parts of an argument with exactly two "/" (an empty part is an empty field), in
// Windows-1252 as the fields hold them; nothing for any other argument.
std::optional<core::DieInputTexts> ParseDieArgument(std::string_view argument);

}  // namespace cli
