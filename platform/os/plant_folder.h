#pragma once
// The plant folder on disk: where it is, its three files read into a plant with the rows that
// could not be taken, their SHA-256, and the plant written back.

#include <optional>
#include <string>
#include <vector>

#include "conductor/plant.h"

namespace os {

// The environment variable that names the plant folder (a shared drive, say).
inline constexpr const char* kPlantFolderVariable = "COMPACTING_RATIO_PLANT";
// The folder in the data folder that holds the plant when nothing else names one.
inline constexpr const char* kDefaultPlantFolder = "Plant";
// The most bytes one of the plant's files may hold; a larger one is not read.
inline constexpr std::size_t kLargestPlantFile = 4 * 1024 * 1024;

// The bytes of a file of at most so many bytes; nothing for a larger one. Throws
// std::runtime_error "Cannot open file <path>" for a file that cannot be read.
std::optional<std::string> BytesUpTo(const std::string& path, std::size_t mostBytes);

// The value of COMPACTING_RATIO_PLANT; nothing when it is unset or empty.
std::optional<std::string> PlantFolderVariable();

// The folder chosen (--plant, or the program's own setting) wins, then the variable, then
// "Plant" in the data folder; the folder is given with a path separator at its end.
std::string PlantFolder(const std::optional<std::string>& chosen,
                        const std::optional<std::string>& variable, const std::string& dataFolder);

struct PlantReading {
    std::optional<conductor::Plant> plant;  // nothing when the folder is missing
    std::vector<std::string> problems;      // a line per row or value not taken, or per file
    // SHA-256 in hex of the bytes of dies.csv, wires.csv and plant.json one after the other (a
    // missing file adds none), as `cat dies.csv wires.csv plant.json | sha256sum` gives it.
    std::string sha256;
};

// The plant read, as the checks take it: null when there is none.
inline const conductor::Plant* PlantOf(const PlantReading& reading) {
    return reading.plant ? &*reading.plant : nullptr;
}

// A missing folder is no plant and no problem; a missing file leaves its part empty. A file that
// cannot be read, or is larger than kLargestPlantFile, is named among the problems. Never throws
// for what the files hold.
PlantReading ReadPlant(const std::string& folder);

// The three files' texts for the plant.
struct PlantTexts {
    std::string dies;
    std::string wires;
    std::string plant;
};
PlantTexts PlantTextsOf(const conductor::Plant& plant);

// Creates the folder when it is missing and replaces each of the three files as one step
// (ReplaceWholeFile), as a file of the program's own: a link or anything else that is not a
// regular file in any file's place is refused before any is written, so that none of the three
// is touched and nothing behind them. Throws
// std::runtime_error "Cannot create file <path>".
void WritePlant(const std::string& folder, const conductor::Plant& plant);

}  // namespace os
