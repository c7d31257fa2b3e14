#pragma once
// plant.json, the plant's name, limits, strander and prices:
// {"format": 1, "name": "...", "limits": {...}, "strander": {"cages": [...]}, "prices": {...}}.

#include <string>
#include <string_view>
#include <vector>

#include "conductor/plant.h"

namespace os {

inline constexpr std::string_view kPlantJsonFile = "plant.json";
inline constexpr int kPlantFormat = 1;

// The parts of a plant that plant.json holds; its dies and wires stay empty.
struct PlantJsonReading {
    conductor::Plant plant;
    std::vector<std::string> problems;  // "plant.json: ..." one line each
};

// Text that is not one JSON object of format 1 gives nothing of the file and one problem. A
// value of the wrong kind or out of range is named and left out, and the rest is used: fills
// above 0 up to 1 with fill_min not above fill_max, coverages above 0 up to 100, reductions from
// 0 below 100 (each minimum not above its maximum), wire_sizes_max a whole number of 1 or more,
// cages whole numbers of 1 or more, prices above 0.
PlantJsonReading ReadPlantJson(std::string_view text);

// The name, limits, cages and prices, indented, each part only when it holds something; ended
// by a line end.
std::string PlantJsonText(const conductor::Plant& plant);

}  // namespace os
