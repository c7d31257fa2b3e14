#pragma once
// A plant's tooling: the dies in its die shop, the wire sizes it draws, the limits every request
// and check starts from, its strander's cages and the price of each metal. Read from the plant
// folder's three files (dies.csv, wires.csv, plant.json) and written back to them.

#include <optional>
#include <string>
#include <vector>

#include "conductor/settings.h"

namespace conductor {

// Two diameters closer than this are the same die or the same wire size.
inline constexpr double kPlantDiameterTolerance = 0.0005;

bool SameDiameter(double a, double b);

// A bore or wire in texts: to 0.01 mm, or to 0.001 where the third decimal counts ("11.30",
// "2.535").
std::string DiameterText(double mm);

// One row of the die stock. A count of 0 is a die worn out or on order.
struct StockDie {
    double bore_mm;
    int count;
    std::string id;
    std::string note;
    bool operator==(const StockDie&) const = default;
};

struct DrawnWire {
    Material material;
    double diameter_mm;
    std::string note;
    bool operator==(const DrawnWire&) const = default;
};

// The defaults of every plan request and check; a calculation's own limits still win. Fills are
// shares of the bore (0.92), the others percentages.
struct ToolingLimits {
    std::optional<double> fill_min;
    std::optional<double> fill_max;
    std::optional<double> coverage_min_percent;
    std::optional<double> coverage_max_percent;
    std::optional<double> reduction_min_percent;
    std::optional<double> reduction_max_percent;
    std::optional<int> wire_sizes_max;
    bool operator==(const ToolingLimits&) const = default;
};

// Per kg of each metal, in one currency; a metal without a price has none.
struct MetalPrices {
    std::optional<double> cu;
    std::optional<double> cu_coated;
    std::optional<double> al;
    std::string currency;  // "EUR"; may be empty
    bool operator==(const MetalPrices&) const = default;
};

// Metal-coated copper takes the "cu-coated" price only, never plain copper's.
std::optional<double> PriceOf(const MetalPrices& prices, Material material);

struct Plant {
    std::string name;
    std::vector<StockDie> dies;  // sorted by bore
    std::vector<DrawnWire> wires;
    ToolingLimits limits;
    std::vector<int> cages;  // bobbins per cage, smallest first
    MetalPrices prices;
    bool operator==(const Plant&) const = default;
};

// The dies in stock with a count above 0, sorted by bore.
std::vector<double> BoresInStock(const Plant& plant);

// The wire sizes drawn for the material, smallest first.
std::vector<double> WiresDrawn(const Plant& plant, Material material);

}  // namespace conductor
