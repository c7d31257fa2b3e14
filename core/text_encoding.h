#pragma once
// Windows-1252 <-> UTF-8, for the boundary with Unicode toolkits.

#include <map>
#include <string>
#include <string_view>

namespace core {

std::string Windows1252ToUtf8(std::string_view text);
// Characters outside Windows-1252 (and malformed UTF-8) become "?".
std::string Utf8ToWindows1252(std::string_view text);

// Characters of a typed text that Windows-1252 cannot hold, by their position in the
// Windows-1252 text (where each stands as "?"), spelled in UTF-8 as they were typed.
using ForeignCharacters = std::map<int, std::string>;

struct NotedText {
    std::string text;
    ForeignCharacters foreign;
};
// As Utf8ToWindows1252, noting every well-formed character outside Windows-1252.
NotedText Utf8ToWindows1252Noting(std::string_view text);
// As Windows1252ToUtf8, with the noted characters spelled as they were typed.
std::string Windows1252ToUtf8(std::string_view text, const ForeignCharacters& foreign);

}  // namespace core
