#pragma once
// The conductor settings file's JSON: {"format": 1, "standard": "iec60228", ...}, read into the
// settings and written from them. Keys this program does not know are kept for the next write.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conductor/settings.h"
#include "core/sheet_details.h"

namespace os {

// The format number that this program reads and writes.
inline constexpr int kConductorSettingsFormat = 1;

struct ConductorSettingsDocument {
    conductor::Settings settings;
    core::SheetDetails sheet;  // the calculation sheet's number, revision and names
    // Top-level keys this program does not know, each with its value as JSON text, in the
    // order of the file; written back after the known keys.
    std::vector<std::pair<std::string, std::string>> otherKeys;
};

struct ConductorSettingsParse {
    std::optional<ConductorSettingsDocument> document;
    std::string problem;  // one line, when there is no document
};

// The deepest that arrays and objects may nest in a settings file; a deeper one is damaged.
inline constexpr std::size_t kDeepestConductorSettingsNesting = 64;

// A missing known key takes its default; a known key of the wrong type, a value out of range,
// a format other than 1, or text that is not one JSON object makes the whole file unusable.
ConductorSettingsParse ParseConductorSettings(std::string_view bytes);

// The document as the file holds it: the known keys in a fixed order ("measured", "limits",
// "target", "plan", "description" and "sheet" only when set), indented, then the other keys, one a
// line and each value in one line, so a file read and written again does not grow by indenting;
// ended by a line end.
std::string ConductorSettingsText(const ConductorSettingsDocument& document);

}  // namespace os
