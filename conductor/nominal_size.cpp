/*
 * Builds the list of sizes for a standard and a material, and bases both the lookup and the error
 * message on that same list. A size the message offers is therefore one the lookup finds.
 */
#include "conductor/nominal_size.h"

#include <algorithm>

#include "conductor/astm_b496.h"
#include "conductor/material.h"

namespace conductor {

std::vector<NominalSize> NominalSizes(Standard standard, Material material) {
    std::vector<NominalSize> sizes;
    if (standard == Standard::AstmB496) {
        for (const AstmSize& size : AstmB496Sizes()) {
            sizes.push_back({size.name, size.area_mm2, nullptr});
        }
        return sizes;
    }
    for (const Iec60228Row& row : Iec60228Class2()) {
        if (MaxResistance(row, material)) {
            // The pointer goes to the row in the table itself, not to a copy, so it outlives this
            // list.
            sizes.push_back({row.nominal, row.nominal_mm2, &row});
        }
    }
    return sizes;
}

std::optional<NominalSize> FindNominalSize(Standard standard, Material material,
                                           std::string_view name) {
    const std::vector<NominalSize> sizes = NominalSizes(standard, material);
    const auto found = std::find_if(sizes.begin(), sizes.end(),
                                    [name](const NominalSize& size) { return size.name == name; });
    if (found == sizes.end()) {
        return std::nullopt;
    }
    // Returned as a copy, because the list it was found in ends with this call.
    return *found;
}

std::string NominalSizeError(Standard standard, Material material, std::string_view name) {
    std::string message =
        std::string(TitleOf(standard)) + " has no size \"" + std::string(name) + "\"";
    // The material is named only here, since the ASTM list is the same for all of them.
    if (standard == Standard::Iec60228) {
        message += " for " + std::string(TitleOf(material));
    }
    message += "; its sizes are ";
    const std::vector<NominalSize> sizes = NominalSizes(standard, material);
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        message += (index == 0 ? "" : ", ") + std::string(sizes[index].name);
    }
    return message + " (or auto)";
}

}  // namespace conductor
