#pragma once
// Windows-1252 <-> UTF-8, for the boundary with Unicode toolkits.

#include <string>
#include <string_view>

namespace core {

std::string Windows1252ToUtf8(std::string_view text);
// Characters outside Windows-1252 (and malformed UTF-8) become "?".
std::string Utf8ToWindows1252(std::string_view text);

}  // namespace core
