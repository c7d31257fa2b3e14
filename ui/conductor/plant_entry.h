#pragma once
// The plant dialog's fields and table rows as texts, and back from the texts to a plant, with
// a message for what cannot be read. UTF-8.

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "conductor/plant.h"

namespace ui {

// A die's row: bore, count, id, note; a wire's: material key ("cu"), diameter, note.
using DieRowTexts = std::array<std::string, 4>;
using WireRowTexts = std::array<std::string, 3>;

struct PlantEntryTexts {
    std::string name;
    // A band of two parted by "–" or "-"; an open end ("0.88–", "–0.94") gives none, and one
    // value gives both ends. Fills are shares of the bore, the others percentages.
    std::string fill;
    std::string coverage;
    std::string reduction;
    std::string wireSizesMax;
    std::string cages;  // "6, 12, 18, 24, 30"
    std::string cu;
    std::string cuCoated;
    std::string al;
    std::string currency;
    std::vector<DieRowTexts> dies;
    std::vector<WireRowTexts> wires;
};

// The plant's values as the dialog shows them, every number in its shortest exact text.
PlantEntryTexts TextsOf(const conductor::Plant& plant);
DieRowTexts DieRowOf(const conductor::StockDie& die);

// The plant from the texts, or one line for each thing that cannot be read ("Dies in stock,
// row 3: no bore"). A point or the user's decimal separator separates the decimals.
std::variant<conductor::Plant, std::vector<std::string>> ReadPlantTexts(
    const PlantEntryTexts& texts, char decimalSeparator);

}  // namespace ui
