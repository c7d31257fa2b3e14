#pragma once
// The settings of a calculation's conductor checks, in a small file beside the calculation:
// "<calculation file>.conductor".

#include <optional>
#include <string>

#include "platform/os/conductor_settings_json.h"

namespace os {

// "Three.CRC" -> "Three.CRC.conductor".
std::string ConductorSettingsPath(const std::string& calculationPath);

// The most a settings file may hold; a larger one is damaged.
inline constexpr std::size_t kLargestConductorSettingsFile = 64 * 1024;

struct ConductorSettingsReading {
    ConductorSettingsDocument document;  // the defaults when the file is missing or damaged
    std::optional<std::string> warning;  // one line naming the file, when it is damaged
    std::optional<std::string> damage;   // the same line without "; the defaults are used"
};

// A missing file gives the defaults without a warning; a file that cannot be read or parsed
// gives the defaults and a warning. Never throws for what the file holds.
ConductorSettingsReading ReadConductorSettings(const std::string& settingsPath);

// Replaces the file as one step (ReplaceWholeFile), keeping the other keys the document
// carries. Throws std::runtime_error "Cannot create file <path>".
void WriteConductorSettings(const std::string& settingsPath,
                            const ConductorSettingsDocument& document);

}  // namespace os
