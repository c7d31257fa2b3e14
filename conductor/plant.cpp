/*
 * Answers what the checks and the planner ask of a plant's data: whether two diameters count as
 * one, how a diameter is written, and which bores, wire sizes and price apply.
 */
#include "conductor/plant.h"

#include <algorithm>
#include <cmath>

#include "conductor/text_format.h"

namespace conductor {

bool SameDiameter(double a, double b) {
    // The small allowance keeps a stored float's widening (11.35f is 11.3500004) inside.
    return std::abs(a - b) <= kPlantDiameterTolerance + 1e-9;
}

std::string DiameterText(double mm) {
    // Rounding to whole thousandths first settles the decimals: 11.3500004 becomes 11350, ends in
    // 0 and prints as 11.35, while 2.535 becomes 2535 and keeps all three.
    const long thousandths = std::lround(mm * 1000);
    return Fixed(mm, thousandths % 10 == 0 ? 2 : 3);
}

std::optional<double> PriceOf(const MetalPrices& prices, Material material) {
    switch (material) {
        case Material::Copper:
            return prices.cu;
        case Material::CopperCoated:
            return prices.cu_coated;
        case Material::Aluminium:
            return prices.al;
    }
    return std::nullopt;
}

std::vector<double> BoresInStock(const Plant& plant) {
    std::vector<double> bores;
    for (const StockDie& die : plant.dies) {
        // Dies with a count of 0 are left out, so the result can be empty although the plant lists
        // dies.
        if (die.count > 0) {
            bores.push_back(die.bore_mm);
        }
    }
    std::sort(bores.begin(), bores.end());
    return bores;
}

std::vector<double> WiresDrawn(const Plant& plant, Material material) {
    std::vector<double> sizes;
    for (const DrawnWire& wire : plant.wires) {
        if (wire.material == material) {
            sizes.push_back(wire.diameter_mm);
        }
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

}  // namespace conductor
