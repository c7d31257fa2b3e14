/*
 * Loads and stores the settings beside a calculation, leaving the JSON itself to
 * ParseConductorSettings and ConductorSettingsText. Reading turns an unreadable, oversized or
 * unparsable file into defaults with a warning. Writing either throws or, through
 * TryWriteConductorSettings, reports the cause as a value that UnwrittenSettingsLine puts into
 * words.
 */
#include "platform/os/conductor_settings_file.h"

#include <sys/stat.h>

#include <stdexcept>

#include "platform/os/files.h"

namespace os {
namespace {

// The empty braces are the default document, so nothing half read gets out.
ConductorSettingsReading Damaged(const std::string& settingsPath, const std::string& problem) {
    std::string damage = settingsPath + ": the conductor settings are damaged (" + problem + ")";
    return {{}, damage + "; the defaults are used", damage};
}

}  // namespace

std::string ConductorSettingsPath(const std::string& calculationPath) {
    return calculationPath + ".conductor";
}

ConductorSettingsReading ReadConductorSettings(const std::string& settingsPath) {
    if (!FileExists(settingsPath)) {
        return {};
    }
    std::string bytes;
    try {
        // The callback returns false once the limit is passed, and the size is tested again below;
        // a file of exactly 65536 bytes is still accepted.
        ReadInPieces(settingsPath, [&bytes](std::string_view piece) {
            bytes += piece;
            return bytes.size() <= kLargestConductorSettingsFile;
        });
    } catch (const std::runtime_error&) {
        return Damaged(settingsPath, "it cannot be read");
    }
    if (bytes.size() > kLargestConductorSettingsFile) {
        return Damaged(
            settingsPath,
            "larger than " + std::to_string(kLargestConductorSettingsFile / 1024) + " KiB");
    }
    ConductorSettingsParse parse = ParseConductorSettings(bytes);
    if (!parse.document) {
        return Damaged(settingsPath, parse.problem);
    }
    return {std::move(*parse.document), std::nullopt, std::nullopt};
}

void WriteConductorSettings(const std::string& settingsPath,
                            const ConductorSettingsDocument& document) {
    ReplaceWholeFile(settingsPath, ConductorSettingsText(document), kOwnFile);
}

std::optional<UnwrittenSettings> TryWriteConductorSettings(
    const std::string& settingsPath, const ConductorSettingsDocument& document) {
    try {
        WriteConductorSettings(settingsPath, document);
        return std::nullopt;
    } catch (const std::runtime_error&) {
        // The cause is looked up after the failed write. lstat looks at the link itself, where
        // stat would follow it; if lstat fails too, the answer is CannotWrite.
        struct stat status {};
        const bool link = lstat(settingsPath.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
        return link ? UnwrittenSettings::Link : UnwrittenSettings::CannotWrite;
    }
}

std::string UnwrittenSettingsLine(const std::string& settingsFile, UnwrittenSettings why) {
    return settingsFile + (why == UnwrittenSettings::Link ? " is a link" : " cannot be written") +
           "; the settings are kept while the program runs";
}

}  // namespace os
