/*
 * Decides whether a plan may be saved under a name, and writes it as a calculation file with a
 * settings file beside it. The refusal functions return a message instead of throwing and write
 * nothing, so a caller can test all its paths before the first SavePlan. They look at both files
 * of the pair, since SavePlan writes both.
 */
#include "cli/plan_file.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "cli/chain_results.h"
#include "core/calculation_file.h"
#include "core/line_list.h"
#include "core/name_rules.h"
#include "platform/os/conductor_settings_file.h"
#include "platform/os/files.h"

namespace cli {

namespace {

constexpr std::string_view kCalculationExtension = ".CRC";

// Anything in the place of the name, a link that leads nowhere too.
bool Exists(const std::string& path) {
    // The error code keeps a missing file from throwing. A status that cannot be read is not "not
    // found", so it counts as existing and needs --force.
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

}  // namespace

std::optional<std::string> SaveRefusal(const std::string& path, bool force) {
    const std::string name = std::filesystem::path(path).filename().string();
    // The length test refuses a bare ".CRC" and keeps the substr below from starting before the
    // name: "a.crc" has 5 letters against 4 and passes.
    if (name.size() <= kCalculationExtension.size() ||
        core::UpperCaseLetters(name.substr(name.size() - kCalculationExtension.size())) !=
            kCalculationExtension) {
        return "--save: \"" + path + "\" is not a calculation file name ending in .CRC";
    }
    if (!force) {
        for (const std::string& file : {path, os::ConductorSettingsPath(path)}) {
            if (Exists(file)) {
                return file + " exists; --force replaces it";
            }
        }
    }
    return std::nullopt;
}

std::string SizeFilePath(const std::string& folder, const conductor::Settings& settings) {
    std::string size = settings.nominal;
    // A "/" left in the size would be taken as a folder: "1/0" has to become "1-0" to stay one
    // file name.
    std::replace(size.begin(), size.end(), '/', '-');
    const std::string name = std::string(conductor::TitleOf(settings.material)) + " " + size +
                             std::string(kCalculationExtension);
    return (std::filesystem::path(folder) / name).string();
}

std::optional<std::string> SaveDirRefusal(const std::string& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return "--save-dir: " + folder + " is not a folder";
    }
    return std::nullopt;
}

std::optional<std::string> LinkRefusal(const std::string& path) {
    for (const std::string& file : {path, os::ConductorSettingsPath(path)}) {
        std::error_code error;
        // A file that is not there is no link, so new names pass.
        if (std::filesystem::is_symlink(file, error)) {
            return file + " is a link; a file named by crcalc is not written through one";
        }
    }
    return std::nullopt;
}

void SavePlan(const std::string& path, const conductor::Plan& plan,
              const conductor::PlanOptions& request, char decimalSeparator, os::Replacement how) {
    core::LineList lines;
    core::FillCalculationFile(lines, static_cast<int>(plan.dies.size()),
                              CalculationFieldTexts(InputsOf(plan), decimalSeparator));
    // The calculation file goes first: if this throws, no settings file is written.
    os::ReplaceWholeFile(path, lines.Bytes(), how);
    os::ConductorSettingsDocument settings;
    settings.settings = plan.checks.settings;
    // Set after the settings are copied from the plan's checks, as that copy would overwrite it.
    settings.settings.plan = request;
    os::WriteConductorSettings(os::ConductorSettingsPath(path), settings);
}

}  // namespace cli
