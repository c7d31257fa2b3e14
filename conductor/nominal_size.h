#pragma once
// The sizes a standard offers for a material, as one list whatever the standard.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conductor/iec60228_table.h"
#include "conductor/settings.h"

namespace conductor {

struct NominalSize {
    std::string_view name;  // "95", "1/0", "250kcmil"
    double area_mm2;
    const Iec60228Row* iec;  // its row of the IEC 60228 table; nullptr for an ASTM size
};

// Smallest first. IEC 60228: the sizes whose maximum resistance the table holds for the
// material (aluminium starts at 10 mm²). ASTM B496: all its sizes, whatever the material.
std::vector<NominalSize> NominalSizes(Standard standard, Material material);

std::optional<NominalSize> FindNominalSize(Standard standard, Material material,
                                           std::string_view name);

// The message for a name that FindNominalSize does not find, with the sizes there are.
std::string NominalSizeError(Standard standard, Material material, std::string_view name);

}  // namespace conductor
