/*
 * Compares a die chain with a plant's tooling and prices the conductor's metal. CheckAgainstPlant
 * starts with three checks marked not held, then for each part the plant holds lets a helper
 * gather findings, turns the failing ones into warning lines and replaces that check with a pass
 * or a fail. Findings carry die numbers counted from 1, while the chain is indexed from 0.
 * CostPerKm stands apart and needs only a mass and the prices.
 */
#include "conductor/plant_checks.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "conductor/die_passes.h"
#include "conductor/text_format.h"

namespace conductor {
namespace {

// The CR at die `at` of the chain with that die's bore changed.
double CrWithBore(std::span<const Die> dies, std::size_t at, double bore) {
    // The bore is changed in a copy, so the caller's chain stays as it is, and the passes of the
    // whole copy are computed again to get the one ratio.
    std::vector<Die> changed(dies.begin(), dies.end());
    changed[at].bore_diameter_mm = bore;
    return ComputeDiePasses(changed).dies[at].cr;
}

// Not held wins over passes, which is then ignored. The three numbers start empty; the cage check
// fills in two of them afterwards.
Check CheckOf(std::string_view name, bool held, bool passes) {
    return {std::string(name), std::nullopt, std::nullopt, std::nullopt,
            !held    ? CheckResult::NotHeld
            : passes ? CheckResult::Pass
                     : CheckResult::Fail};
}

std::vector<DieInStock> DiesInStock(std::span<const Die> dies, const Plant& plant) {
    const std::vector<double> bores = BoresInStock(plant);
    std::vector<DieInStock> findings;
    for (std::size_t at = 0; at < dies.size(); ++at) {
        const double bore = dies[at].bore_diameter_mm;
        DieInStock finding{static_cast<int>(at) + 1, false, false, std::nullopt, std::nullopt};
        finding.in_stock = std::any_of(bores.begin(), bores.end(),
                                       [bore](double stock) { return SameDiameter(stock, bore); });
        // This searches the full stock list, zero counts included. As the bore matched none with a
        // count above 0, a match here can only be a die without stock.
        finding.worn_out =
            !finding.in_stock &&
            std::any_of(plant.dies.begin(), plant.dies.end(),
                        [bore](const StockDie& die) { return SameDiameter(die.bore_mm, bore); });
        if (!finding.in_stock) {
            // The first stock bore larger than the die's; the one before it is the nearest
            // smaller. With 11.30, 11.40 and 11.50 in stock, a die of 11.35 gets 11.40 above and
            // 11.30 below. At either end of the list that side stays empty.
            const auto above = std::upper_bound(bores.begin(), bores.end(), bore);
            if (above != bores.begin()) {
                const double below = *std::prev(above);
                finding.below = NearBore{below, CrWithBore(dies, at, below)};
            }
            if (above != bores.end()) {
                finding.above = NearBore{*above, CrWithBore(dies, at, *above)};
            }
        }
        findings.push_back(finding);
    }
    return findings;
}

std::vector<WireDrawn> WiresOfChain(std::span<const Die> dies, Material material,
                                    const Plant& plant) {
    // Only sizes drawn for this material count: a copper wire of the same diameter does not help
    // an aluminium chain.
    const std::vector<double> sizes = WiresDrawn(plant, material);
    std::vector<WireDrawn> findings;
    for (std::size_t at = 0; at < dies.size(); ++at) {
        const double wire = dies[at].wire_diameter_mm;
        findings.push_back({static_cast<int>(at) + 1, wire,
                            std::any_of(sizes.begin(), sizes.end(),
                                        [wire](double size) { return SameDiameter(size, wire); })});
    }
    return findings;
}

std::vector<LayerCage> CagesOfChain(std::span<const Die> dies, const Plant& plant) {
    // The search below needs ascending order, so a sorted copy is used whatever order the plant
    // has. With cages of 6, 12 and 18 bobbins a layer of 8 wires gets 12, one of 18 gets 18 and
    // one of 24 gets none.
    std::vector<int> cages = plant.cages;
    std::sort(cages.begin(), cages.end());
    std::vector<LayerCage> findings;
    for (std::size_t at = 1; at < dies.size(); ++at) {
        const int wires = dies[at].wires;
        const auto cage = std::lower_bound(cages.begin(), cages.end(), wires);
        findings.push_back({static_cast<int>(at) + 1, wires,
                            cage == cages.end() ? std::nullopt : std::optional<int>(*cage)});
    }
    return findings;
}

}  // namespace

std::optional<std::string> DieInStockLine(const DieInStock& finding, double bore_mm) {
    if (finding.in_stock) {
        return std::nullopt;
    }
    std::string line =
        "die " + std::to_string(finding.die) + ": " + DiameterText(bore_mm) +
        (finding.worn_out ? " mm is worn out or on order (count 0); " : " mm is not in stock; ");
    // Both neighbours are missing only when no die has a count above 0, since any stock bore would
    // lie on one side or the other.
    if (!finding.below && !finding.above) {
        return line + "no die is in stock";
    }
    // "11.30 gives CR 0.927, 11.40 gives 0.911": the first ratio named says what it is.
    bool named = false;
    // Each call may set named, so the smaller bore must be handled first. Two separate statements
    // below fix that order, which a single + expression would leave open. Without a smaller bore
    // the text reads "none is smaller, 11.40 gives CR 0.911".
    const auto near = [&named](const std::optional<NearBore>& bore, std::string_view none) {
        if (!bore) {
            return std::string(none);
        }
        const std::string text =
            DiameterText(bore->bore_mm) + " gives " + (named ? "" : "CR ") + Fixed(bore->cr, 3);
        named = true;
        return text;
    };
    line += near(finding.below, "none is smaller");
    return line + ", " + near(finding.above, "none is larger");
}

PlantFindings CheckAgainstPlant(std::span<const Die> dies, Material material, const Plant* plant) {
    // The places in checks are fixed: 0 is the die stock, 1 the wires, 2 the cages. The blocks
    // below write to them by index.
    PlantFindings findings{
        {},
        {},
        {},
        {CheckOf(kDieInStockCheck, false, false), CheckOf(kWireDrawnCheck, false, false),
         CheckOf(kCageCheck, false, false)},
        {}};
    if (plant == nullptr || dies.empty()) {
        return findings;
    }
    // The whole list decides here, not the counts: a stock of worn-out dies alone still holds the
    // check, and every die then fails it.
    if (!plant->dies.empty()) {
        findings.dies = DiesInStock(dies, *plant);
        bool all = true;
        for (const DieInStock& die : findings.dies) {
            if (const std::optional<std::string> line =
                    DieInStockLine(die, dies[die.die - 1].bore_diameter_mm)) {
                findings.warnings.push_back(*line);
                all = false;
            }
        }
        findings.checks[0] = CheckOf(kDieInStockCheck, true, all);
    }
    // Wires of any material make this check held, so a plant that draws only copper fails each
    // wire of an aluminium chain.
    if (!plant->wires.empty()) {
        findings.wires = WiresOfChain(dies, material, *plant);
        bool all = true;
        for (const WireDrawn& wire : findings.wires) {
            if (!wire.drawn) {
                findings.warnings.push_back(
                    "die " + std::to_string(wire.die) + ": the " + std::string(KeyOf(material)) +
                    " wire " + DiameterText(wire.wire_diameter_mm) + " mm is not drawn");
                all = false;
            }
        }
        findings.checks[1] = CheckOf(kWireDrawnCheck, true, all);
    }
    // A chain of one die has only its core, so its cage check stays not held.
    if (!plant->cages.empty() && dies.size() > 1) {
        findings.layers = CagesOfChain(dies, *plant);
        const int largest = *std::max_element(plant->cages.begin(), plant->cages.end());
        int most = 0;
        bool all = true;
        for (const LayerCage& layer : findings.layers) {
            most = std::max(most, layer.wires);
            if (!layer.cage) {
                findings.warnings.push_back("die " + std::to_string(layer.die) + ": a layer of " +
                                            std::to_string(layer.wires) +
                                            " wires needs a cage of as many bobbins; the "
                                            "largest holds " +
                                            std::to_string(largest));
                all = false;
            }
        }
        Check& cage = findings.checks[2];
        // This assignment replaces the whole check, so value and limit must be set after it. For
        // layers of 6 and 12 wires and a largest cage of 18 they become 12 and 18.
        cage = CheckOf(kCageCheck, true, all);
        cage.value = most;
        cage.limit = largest;
    }
    return findings;
}

std::optional<MetalCost> CostPerKm(double massKgPerKm, Material material,
                                   const MetalPrices& prices) {
    const std::optional<double> price = PriceOf(prices, material);
    if (!price) {
        return std::nullopt;
    }
    // For example, 50 kg/km at 9.20 per kg costs 460 per km.
    return MetalCost{massKgPerKm * *price, prices.currency};
}

}  // namespace conductor
