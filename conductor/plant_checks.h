#pragma once
// A die chain against a plant's tooling: is each bore in the die shop, is each wire a size the
// plant draws, does each layer fit a cage of the strander, and what the metal costs per km.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conductor/chain_dies.h"
#include "conductor/checks_result.h"
#include "conductor/plant.h"

namespace conductor {

inline constexpr std::string_view kDieInStockCheck = "die in stock";
inline constexpr std::string_view kWireDrawnCheck = "wire drawn";
inline constexpr std::string_view kCageCheck = "strander cage";

// A stock bore near a die's own, with the CR that die would have with it (the rest of the chain
// unchanged).
struct NearBore {
    double bore_mm;
    double cr;
};

struct DieInStock {
    int die;  // 1 to 5
    bool in_stock;
    bool worn_out;  // the bore is in the stock list, but with a count of 0
    // The stock bores (count above 0) just below and just above, when it is not in stock.
    std::optional<NearBore> below;
    std::optional<NearBore> above;
};

struct WireDrawn {
    int die;
    double wire_diameter_mm;
    bool drawn;
};

// The layer laid at a die after the first, and the smallest cage that holds its wires.
struct LayerCage {
    int die;
    int wires;
    std::optional<int> cage;  // nothing when no cage has that many bobbins
};

struct MetalCost {
    double per_km;
    std::string currency;
};

struct PlantFindings {
    std::vector<DieInStock> dies;       // one per die; empty without a die stock
    std::vector<WireDrawn> wires;       // one per die; empty without wires drawn
    std::vector<LayerCage> layers;      // one per layer; empty without cages
    std::array<Check, 3> checks;        // die in stock, wire drawn, strander cage
    std::vector<std::string> warnings;  // one line per die, wire or layer that fails
};

// Without a plant (nullptr), or without the part a check needs, that check is not held and its
// findings are empty. The die and wire checks pass when every die's bore or wire is in the
// plant's lists to 0.0005 mm; the cage check when each layer of n wires has a cage of at least
// n bobbins (die 1's wires are the core and take no cage).
PlantFindings CheckAgainstPlant(std::span<const Die> dies, Material material, const Plant* plant);

// The conductor's metal at the plant's price for it: mass (kg/km) times the price per kg;
// nothing without a price for the metal.
std::optional<MetalCost> CostPerKm(double massKgPerKm, Material material,
                                   const MetalPrices& prices);

// "die 2: 11.35 mm is not in stock; 11.30 gives CR 0.927, 11.40 gives 0.911"; nothing for a
// die in stock.
std::optional<std::string> DieInStockLine(const DieInStock& finding, double bore_mm);

}  // namespace conductor
