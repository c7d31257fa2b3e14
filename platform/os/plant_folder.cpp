#include "platform/os/plant_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "conductor/plant_tables.h"
#include "core/sha256.h"
#include "platform/os/files.h"
#include "platform/os/plant_json.h"

namespace os {
namespace {

std::string WithSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

bool IsFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The file's bytes; nothing when it is missing, and a problem when it cannot be read whole.
std::optional<std::string> FileBytes(const std::string& folder, std::string_view name,
                                     std::vector<std::string>& problems) {
    const std::string path = JoinPath(folder, std::string(name));
    if (!FileExists(path)) {
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    try {
        bytes = BytesUpTo(path, kLargestPlantFile);
    } catch (const std::runtime_error&) {
        problems.push_back(std::string(name) + ": it cannot be read; it is left out");
        return std::nullopt;
    }
    if (!bytes) {
        problems.push_back(std::string(name) + ": larger than " +
                           std::to_string(kLargestPlantFile / (1024 * 1024)) +
                           " MiB; it is left out");
    }
    return bytes;
}

// A file of the program's own may be written where nothing stands yet or a regular file does;
// a link or anything else there is refused.
bool WritablePlace(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) != 0 ? errno == ENOENT : S_ISREG(status.st_mode);
}

void Append(std::vector<std::string>& problems, const std::vector<std::string>& more) {
    problems.insert(problems.end(), more.begin(), more.end());
}

}  // namespace

std::optional<std::string> BytesUpTo(const std::string& path, std::size_t mostBytes) {
    std::string bytes;
    ReadInPieces(
        path,
        [&bytes, mostBytes](std::string_view piece) {
            bytes += piece;
            return bytes.size() <= mostBytes;
        },
        mostBytes + 1);
    return bytes.size() <= mostBytes ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
}

std::optional<std::string> PlantFolderVariable() {
    const char* value = std::getenv(kPlantFolderVariable);
    return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

std::string PlantFolder(const std::optional<std::string>& chosen,
                        const std::optional<std::string>& variable, const std::string& dataFolder) {
    if (chosen && !chosen->empty()) {
        return WithSeparator(*chosen);
    }
    if (variable && !variable->empty()) {
        return WithSeparator(*variable);
    }
    return WithSeparator(JoinPath(WithSeparator(dataFolder), kDefaultPlantFolder));
}

PlantReading ReadPlant(const std::string& given) {
    const std::string folder = WithSeparator(given);
    PlantReading reading;
    if (!IsFolder(folder)) {
        return reading;
    }
    std::vector<std::string>& problems = reading.problems;
    const std::optional<std::string> dies = FileBytes(folder, conductor::kDieStockFile, problems);
    const std::optional<std::string> wires =
        FileBytes(folder, conductor::kWiresDrawnFile, problems);
    const std::optional<std::string> json = FileBytes(folder, kPlantJsonFile, problems);
    PlantJsonReading plant = json ? ReadPlantJson(*json) : PlantJsonReading{};
    if (dies) {
        conductor::DieStockReading read = conductor::ReadDieStock(*dies);
        plant.plant.dies = std::move(read.dies);
        Append(problems, read.problems);
    }
    if (wires) {
        conductor::WiresDrawnReading read = conductor::ReadWiresDrawn(*wires);
        plant.plant.wires = std::move(read.wires);
        Append(problems, read.problems);
    }
    Append(problems, plant.problems);
    reading.sha256 = core::Sha256Hex(dies.value_or("") + wires.value_or("") + json.value_or(""));
    reading.plant = std::move(plant.plant);
    return reading;
}

PlantTexts PlantTextsOf(const conductor::Plant& plant) {
    return {conductor::DieStockText(plant.dies), conductor::WiresDrawnText(plant.wires),
            PlantJsonText(plant)};
}

void WritePlant(const std::string& given, const conductor::Plant& plant) {
    const std::string folder = WithSeparator(given);
    if (!EnsureFolder(folder)) {
        throw std::runtime_error("Cannot create folder " + folder);
    }
    const PlantTexts texts = PlantTextsOf(plant);
    const std::pair<std::string, const std::string*> files[] = {
        {JoinPath(folder, std::string(conductor::kDieStockFile)), &texts.dies},
        {JoinPath(folder, std::string(conductor::kWiresDrawnFile)), &texts.wires},
        {JoinPath(folder, std::string(kPlantJsonFile)), &texts.plant}};
    // Every place is looked at before the first is written, so that a link in the place of
    // the last one does not leave the other two written.
    for (const auto& [path, text] : files) {
        if (!WritablePlace(path)) {
            throw std::runtime_error("Cannot create file " + path);
        }
    }
    for (const auto& [path, text] : files) {
        ReplaceWholeFile(path, *text, kOwnFile);
    }
}

}  // namespace os
