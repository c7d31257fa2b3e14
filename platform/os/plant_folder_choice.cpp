/*
 * Keeps one folder path in a small text file and reads it back. Reading takes the first line and
 * turns a missing, unreadable or empty file into "no choice", so a start never fails on it.
 * Writing refuses a name that reading would cut short.
 */
#include "platform/os/plant_folder_choice.h"

#include <stdexcept>

#include "platform/os/files.h"
#include "platform/os/plant_folder.h"

namespace os {

namespace {

// The largest file the choice is read from: a path, with room to spare.
constexpr std::size_t kLargestChoice = 64 * 1024;

std::string ChoicePath(const std::string& dataFolder) {
    return JoinPath(dataFolder, kPlantFolderChoiceFile);
}

}  // namespace

std::optional<std::string> ReadPlantFolderChoice(const std::string& dataFolder) {
    const std::string path = ChoicePath(dataFolder);
    if (!FileExists(path)) {
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    try {
        bytes = BytesUpTo(path, kLargestChoice);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    if (!bytes) {
        return std::nullopt;
    }
    // Without a line end find gives npos, and substr then takes the whole content. For
    // "/plants\r\n" the cut leaves "/plants\r", and the "\r" goes next.
    std::string folder = bytes->substr(0, bytes->find('\n'));
    if (!folder.empty() && folder.back() == '\r') {
        folder.pop_back();
    }
    return folder.empty() ? std::nullopt : std::optional<std::string>(folder);
}

std::string PlantFolderAtStart(const std::optional<std::string>& variable,
                               const std::string& dataFolder) {
    // A variable that holds a value, even an empty one, keeps the file from being read at all.
    return PlantFolder(variable ? variable : ReadPlantFolderChoice(dataFolder), std::nullopt,
                       dataFolder);
}

void WritePlantFolderChoice(const std::string& dataFolder, const std::string& folder) {
    const std::string path = ChoicePath(dataFolder);
    // Checked before the write, so the file kept earlier survives a refusal; "a\nb" would be read
    // back as "a".
    if (folder.find_first_of("\r\n") != std::string::npos) {
        throw std::runtime_error("Cannot create file " + path +
                                 ": the folder's name holds a line end");
    }
    ReplaceWholeFile(path, folder + "\n", kOwnFile);
}

}  // namespace os
