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
// carries. The file is written without any save action, so a symbolic link, a folder or
// anything else that is not a regular file in its place is refused and nothing behind it is
// touched. Throws std::runtime_error "Cannot create file <path>".
void WriteConductorSettings(const std::string& settingsPath,
                            const ConductorSettingsDocument& document);

// Why a settings file was not written.
enum class UnwrittenSettings { Link, CannotWrite };

// Writes as WriteConductorSettings does, for a program that goes on with the settings in memory
// when the file cannot take them: what stopped the write, or nothing when it was written.
std::optional<UnwrittenSettings> TryWriteConductorSettings(
    const std::string& settingsPath, const ConductorSettingsDocument& document);

// One line that names the settings file as given (its name, or its whole path) and says why
// it was not written: "Cable.CRC.conductor is a link; the settings are kept while the program
// runs".
std::string UnwrittenSettingsLine(const std::string& settingsFile, UnwrittenSettings why);

}  // namespace os
