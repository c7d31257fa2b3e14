// A die chain against a plant: each bore in the die stock, with the nearest stock bores and the
// CR each would give; each wire among the sizes drawn; each layer in a cage; the metal's cost.

#include "conductor/plant_checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "conductor/conductor_checks.h"
#include "conductor/text_format.h"

namespace {

namespace cc = conductor;
using cc::CheckResult;
using cc::Material;

// The worked 95 mm² copper chain, as the calculation stores it.
const std::vector<cc::Die> kWorked = {{7.25F, 2.60F, 7}, {11.53F, 2.50F, 12}};

// Sets only the die stock; the other parts of the plant keep their defaults.
cc::Plant PlantWithBores(const std::vector<cc::StockDie>& dies) {
    cc::Plant plant;
    plant.dies = dies;
    return plant;
}

// The CR that the checks themselves give die `at` of the chain with its bore changed.
double ChecksCr(std::vector<cc::Die> dies, std::size_t at, double bore) {
    // The chain is taken by value, so this changes a copy and kWorked stays as it was for the next
    // call.
    dies[at].bore_diameter_mm = bore;
    return cc::CheckConductor(dies, cc::Settings{}).dies[at].cr;
}

// One die stock and what it should say of die 2 of kWorked, whose bore is 11.53 mm. Neighbours are
// expected only where that bore is not in stock: in the first case 7.25 is smaller and in stock,
// yet below is empty.
struct StockCase {
    const char* name;
    std::vector<cc::StockDie> stock;
    bool in_stock;  // die 2's bore
    // The bore is listed, but with a count of 0. A bore that is not listed at all leaves both
    // flags false.
    bool worn_out;
    std::optional<double> below;
    std::optional<double> above;
};

// In the case passing one worn out, 11.50 is the closest bore below 11.53 but has a count of 0, so
// 11.40 is named instead. In the case within 0.0005 mm, 11.5304 lies 0.0004 from 11.53 and counts
// as the same bore.
const StockCase kStockCases[] = {
    {"in stock", {{7.25, 1, "", ""}, {11.53, 2, "", ""}}, true, false, std::nullopt, std::nullopt},
    {"within 0.0005 mm",
     {{7.25, 1, "", ""}, {11.5304, 1, "", ""}},
     true,
     false,
     std::nullopt,
     std::nullopt},
    {"worn out",
     {{7.25, 1, "", ""}, {11.40, 1, "", ""}, {11.53, 0, "", ""}},
     false,
     true,
     11.40,
     std::nullopt},
    {"between two, passing one worn out",
     {{7.25, 1, "", ""}, {11.40, 1, "", ""}, {11.50, 0, "", ""}, {11.60, 3, "", ""}},
     false,
     false,
     11.40,
     11.60},
    {"below the smallest",
     {{12.0, 1, "", ""}, {13.0, 1, "", ""}},
     false,
     false,
     std::nullopt,
     12.0},
    {"above the largest", {{5.0, 1, "", ""}, {6.0, 1, "", ""}}, false, false, 6.0, std::nullopt},
    {"nothing in stock", {{11.40, 0, "", ""}}, false, false, std::nullopt, std::nullopt},
};

TEST(DieInStock, NamesTheNearestStockBoresWithTheChecksOwnCr) {
    for (const StockCase& c : kStockCases) {
        const cc::Plant plant = PlantWithBores(c.stock);
        const cc::PlantFindings findings = cc::CheckAgainstPlant(kWorked, Material::Copper, &plant);
        ASSERT_EQ(findings.dies.size(), 2U) << c.name;
        const cc::DieInStock& die = findings.dies[1];
        EXPECT_EQ(die.in_stock, c.in_stock) << c.name;
        EXPECT_EQ(die.worn_out, c.worn_out) << c.name;
        // Both must agree on whether a neighbour exists before its value is read; a mismatch ends
        // the test here instead of reading an empty optional below.
        ASSERT_EQ(die.below.has_value(), c.below.has_value()) << c.name;
        ASSERT_EQ(die.above.has_value(), c.above.has_value()) << c.name;
        if (c.below) {
            EXPECT_EQ(die.below->bore_mm, *c.below) << c.name;
            // Compared without a tolerance, so the CR of a stock bore has to come out exactly as
            // the checks compute it.
            EXPECT_EQ(die.below->cr, ChecksCr(kWorked, 1, *c.below)) << c.name;
        }
        if (c.above) {
            EXPECT_EQ(die.above->bore_mm, *c.above) << c.name;
            EXPECT_EQ(die.above->cr, ChecksCr(kWorked, 1, *c.above)) << c.name;
        }
        // The check is one result for the whole chain, so a stock without die 1's 7.25 fails it as
        // well.
        const bool passes = c.in_stock && findings.dies[0].in_stock;
        EXPECT_EQ(findings.checks[0].name, cc::kDieInStockCheck);
        EXPECT_EQ(findings.checks[0].result, passes ? CheckResult::Pass : CheckResult::Fail)
            << c.name;
    }
}

TEST(DieInStock, SaysWhichBoreWouldDoAndWhatItGives) {
    const cc::Plant between = PlantWithBores(
        {{7.25, 1, "", ""}, {11.40, 1, "", ""}, {11.50, 0, "", ""}, {11.60, 3, "", ""}});
    const std::string below = cc::Fixed(ChecksCr(kWorked, 1, 11.40), 3);
    const std::string above = cc::Fixed(ChecksCr(kWorked, 1, 11.60), 3);
    // The whole list is compared, so die 1, whose bore is in stock, must add no warning.
    EXPECT_EQ(cc::CheckAgainstPlant(kWorked, Material::Copper, &between).warnings,
              std::vector<std::string>{"die 2: 11.53 mm is not in stock; 11.40 gives CR " + below +
                                       ", 11.60 gives " + above});

    // 11.53 would be the next larger bore for die 1, but its count is 0, so both dies are offered
    // 12.00. Each CR is that of the chain with that one bore changed and the other left alone.
    const cc::Plant outside = PlantWithBores({{12.0, 1, "", ""}, {11.53, 0, "", ""}});
    EXPECT_EQ(cc::CheckAgainstPlant(kWorked, Material::Copper, &outside).warnings,
              (std::vector<std::string>{
                  "die 1: 7.25 mm is not in stock; none is smaller, 12.00 gives CR " +
                      cc::Fixed(ChecksCr(kWorked, 0, 12.0), 3),
                  "die 2: 11.53 mm is worn out or on order (count 0); none is smaller, 12.00 "
                  "gives CR " +
                      cc::Fixed(ChecksCr(kWorked, 1, 12.0), 3)}));

    // No count is above 0, so there is no neighbour to offer on either side. Only the last warning
    // is read, because 7.25 is missing too and die 1 is reported before die 2.
    const cc::Plant none = PlantWithBores({{11.53, 0, "", ""}});
    EXPECT_EQ(cc::CheckAgainstPlant(kWorked, Material::Copper, &none).warnings.back(),
              "die 2: 11.53 mm is worn out or on order (count 0); no die is in stock");
}

TEST(PlantChecks, AreNotHeldWithoutAPlantOrItsPart) {
    const cc::Plant empty;
    // The cast gives both entries the type of a pointer to a const Plant; a bare nullptr beside
    // &empty would leave the loop's list without one common type.
    for (const cc::Plant* plant : {static_cast<const cc::Plant*>(nullptr), &empty}) {
        const cc::PlantFindings findings = cc::CheckAgainstPlant(kWorked, Material::Copper, plant);
        for (const cc::Check& check : findings.checks) {
            EXPECT_EQ(check.result, CheckResult::NotHeld) << check.name;
        }
        EXPECT_TRUE(findings.dies.empty());
        EXPECT_TRUE(findings.wires.empty());
        EXPECT_TRUE(findings.layers.empty());
        EXPECT_TRUE(findings.warnings.empty());
    }
}

// Only the metal and die 2's wire change between cases. Die 1 keeps 2.60 mm, which the test's
// plant draws in each of the three metals, so die 2 alone decides the check.
struct WireCase {
    const char* name;
    Material material;
    double die2_wire_mm;
    bool drawn;
};

const WireCase kWireCases[] = {
    {"drawn", Material::Copper, 2.50, true},
    {"within 0.0005 mm", Material::Copper, 2.5005, true},
    {"beyond 0.0005 mm", Material::Copper, 2.5006, false},
    {"drawn for another metal only", Material::Aluminium, 2.50, false},
    {"metal-coated copper takes its own sizes", Material::CopperCoated, 2.50, false},
    {"a size drawn coated", Material::CopperCoated, 2.55, true},
};

TEST(WireDrawn, MatchesTheSizesDrawnForTheMetal) {
    cc::Plant plant;
    plant.wires = {{Material::Copper, 2.60, ""},
                   {Material::Copper, 2.50, ""},
                   {Material::CopperCoated, 2.60, ""},
                   {Material::CopperCoated, 2.55, ""},
                   {Material::Aluminium, 2.60, ""}};
    for (const WireCase& c : kWireCases) {
        const std::vector<cc::Die> dies = {{7.25, 2.60, 7}, {11.53, c.die2_wire_mm, 12}};
        const cc::PlantFindings findings = cc::CheckAgainstPlant(dies, c.material, &plant);
        ASSERT_EQ(findings.wires.size(), 2U) << c.name;
        EXPECT_TRUE(findings.wires[0].drawn) << c.name;
        EXPECT_EQ(findings.wires[1].drawn, c.drawn) << c.name;
        EXPECT_EQ(findings.checks[1].result, c.drawn ? CheckResult::Pass : CheckResult::Fail)
            << c.name;
    }
    const std::vector<cc::Die> undrawn = {{7.25, 2.60, 7}, {11.53, 2.7, 12}};
    EXPECT_EQ(cc::CheckAgainstPlant(undrawn, Material::Copper, &plant).warnings,
              std::vector<std::string>{"die 2: the cu wire 2.70 mm is not drawn"});
}

TEST(StranderCage, HoldsEachLayerInACageOfAtLeastItsWires) {
    cc::Plant plant;
    // Out of order on purpose of the test: 18 comes first, yet the layer of 12 must get the cage
    // of 12, the smallest that holds it.
    plant.cages = {18, 6, 12};
    std::vector<cc::Die> dies = {{7.25, 2.60, 7}, {11.53, 2.50, 12}, {14.5, 2.5, 18}};
    cc::PlantFindings findings = cc::CheckAgainstPlant(dies, Material::Copper, &plant);
    // Three dies give two layers: the 7 wires of die 1 have no entry, so layers[0] belongs to die
    // 2.
    ASSERT_EQ(findings.layers.size(), 2U);
    EXPECT_EQ(findings.layers[0].cage, 12);
    EXPECT_EQ(findings.layers[1].cage, 18);
    EXPECT_EQ(findings.checks[2].result, CheckResult::Pass);

    dies.push_back({17.5, 2.5, 24});
    findings = cc::CheckAgainstPlant(dies, Material::Copper, &plant);
    EXPECT_EQ(findings.layers.back().cage, std::nullopt);
    EXPECT_EQ(findings.checks[2].result, CheckResult::Fail);
    // On a failure the check carries the layer's wire count as its value and the largest cage as
    // its limit, here 24 against 18.
    EXPECT_EQ(findings.checks[2].value, 24);
    EXPECT_EQ(findings.checks[2].limit, 18);
    EXPECT_EQ(findings.warnings,
              std::vector<std::string>{"die 4: a layer of 24 wires needs a cage of as many "
                                       "bobbins; the largest holds 18"});
}

// The prices stand in the order copper, metal-coated copper, aluminium. For copper, 861.4 kg/km at
// 9.10 gives 7838.74 per km. A metal without a price gives no cost, not a cost of 0.
TEST(CostPerKm, IsTheMassAtTheMetalsPrice) {
    const cc::MetalPrices prices{9.10, std::nullopt, 2.60, "EUR"};
    const std::optional<cc::MetalCost> copper = cc::CostPerKm(861.4, Material::Copper, prices);
    ASSERT_TRUE(copper);
    EXPECT_DOUBLE_EQ(copper->per_km, 861.4 * 9.10);
    EXPECT_EQ(copper->currency, "EUR");
    EXPECT_DOUBLE_EQ(cc::CostPerKm(261.9, Material::Aluminium, prices)->per_km, 261.9 * 2.60);
    // Metal-coated copper is not priced as plain copper.
    EXPECT_EQ(cc::CostPerKm(861.4, Material::CopperCoated, prices), std::nullopt);
    // The reverse of the case above: only metal-coated copper has a price, and plain copper must
    // not borrow it.
    const cc::MetalPrices coated{std::nullopt, 9.80, std::nullopt, ""};
    EXPECT_DOUBLE_EQ(cc::CostPerKm(861.4, Material::CopperCoated, coated)->per_km, 861.4 * 9.80);
    EXPECT_EQ(cc::CostPerKm(861.4, Material::Copper, coated), std::nullopt);
}

}  // namespace
