// The conductor checks with a plant: its three checks after the others, deciding the verdict as
// they do; each die's bore against the die stock; the conductor's cost per km.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "conductor/conductor_checks.h"
#include "conductor/plant_checks.h"
#include "conductor/text_format.h"
#include "tests/conductor/conductor_test_support.h"

namespace {

namespace cc = conductor;
using cc::CheckResult;
using cc::testing_support::FindCheck;

// The worked 95 mm² copper chain, which passes the standard's checks.
const std::vector<cc::Die> kWorked = {{7.25, 2.60, 7}, {11.53, 2.50, 12}};

// Each list fills one part of the plant, and an empty list leaves that part empty, which the
// verdict cases below expect to see reported as NotHeld. Drawn wires are all copper, matching the
// material of default settings, and no prices are set.
cc::Plant PlantOf(std::vector<double> bores, std::vector<double> copperWires,
                  std::vector<int> cages) {
    cc::Plant plant;
    plant.name = "Works A";
    for (const double bore : bores) {
        plant.dies.push_back({bore, 1, "", ""});
    }
    for (const double wire : copperWires) {
        plant.wires.push_back({cc::Material::Copper, wire, ""});
    }
    plant.cages = std::move(cages);
    return plant;
}

// The order is die, wire, cage, and the plantChecks lists in the cases below are written in the
// same order. A missing check makes FindCheck record a test failure and hand back an empty Check,
// so the comparison still runs.
std::vector<CheckResult> PlantResults(const cc::ChecksResult& result) {
    return {FindCheck(result, cc::kDieInStockCheck).result,
            FindCheck(result, cc::kWireDrawnCheck).result,
            FindCheck(result, cc::kCageCheck).result};
}

// An empty plant stands for calling CheckConductor with no plant at all, which differs from a
// plant that holds nothing the checks need.
struct VerdictCase {
    const char* what;
    std::optional<cc::Plant> plant;
    std::vector<CheckResult> plantChecks;
    CheckResult verdict;
};

TEST(ConductorWithPlant, ItsChecksDecideTheVerdictWhereThePlantHoldsTheirPart) {
    const CheckResult pass = CheckResult::Pass, fail = CheckResult::Fail,
                      none = CheckResult::NotHeld;
    cc::Plant prices;
    prices.prices.cu = 9.10;
    // The worked chain needs bores 7.25 and 11.53, wires 2.6 and 2.5, and a layer of 12. Each
    // failing case breaks one of these: 11.5 is not 11.53, 2.5 is absent, or the cages stop at 8.
    // Cages of 6 and 12 are enough for the chain, although its first die takes 7 wires.
    const std::vector<VerdictCase> cases = {
        {"no plant", std::nullopt, {none, none, none}, pass},
        {"a plant of prices alone", prices, {none, none, none}, pass},
        {"every part held", PlantOf({7.25, 11.53}, {2.5, 2.6}, {6, 12}), {pass, pass, pass}, pass},
        {"a bore not in stock", PlantOf({7.25, 11.5}, {}, {}), {fail, none, none}, fail},
        {"a wire not drawn", PlantOf({}, {2.6}, {}), {none, fail, none}, fail},
        {"no cage for twelve", PlantOf({}, {}, {6, 8}), {none, none, fail}, fail},
    };
    for (const VerdictCase& test : cases) {
        SCOPED_TRACE(test.what);
        // A case without a plant becomes a null pointer. The plant of prices alone still counts as
        // given, even though its three checks are NotHeld.
        const cc::ChecksResult result =
            cc::CheckConductor(kWorked, cc::Settings{}, test.plant ? &*test.plant : nullptr);
        EXPECT_EQ(PlantResults(result), test.plantChecks);
        EXPECT_EQ(result.verdict, test.verdict);
        EXPECT_EQ(result.plant_given, test.plant.has_value());
        // The plant's checks stand after every other.
        ASSERT_GE(result.checks.size(), 3u);
        // The size assertion above comes first because the subtraction is unsigned and would wrap
        // on a list shorter than three.
        EXPECT_EQ(result.checks[result.checks.size() - 3].name, cc::kDieInStockCheck);
        EXPECT_EQ(result.checks.back().name, cc::kCageCheck);
    }
}

// Die 2's 11.53 mm between the stock's 11.50 and 11.60: the warning gives the CR of each, as
// the chain with that bore has it.
TEST(ConductorWithPlant, ADieNotInStockNamesTheNearestBoresAndTheirCr) {
    // 7.25 and 12.0 also lie below and above 11.53, so the test shows that the closest neighbour
    // on each side is chosen, not just some bore on that side.
    const cc::Plant plant = PlantOf({7.25, 11.50, 11.60, 12.0}, {}, {});
    const cc::ChecksResult result = cc::CheckConductor(kWorked, cc::Settings{}, &plant);
    ASSERT_EQ(result.dies.size(), 2u);
    EXPECT_EQ(result.dies[0].in_stock, true);
    EXPECT_EQ(result.dies[0].stock_bore_below_mm, std::nullopt);
    EXPECT_EQ(result.dies[1].in_stock, false);
    EXPECT_EQ(result.dies[1].stock_bore_below_mm, 11.50);
    EXPECT_EQ(result.dies[1].stock_bore_above_mm, 11.60);
    // The expected CR comes from running the chain again without a plant, with only die 2's bore
    // replaced. The test thus holds the warning to the calculation itself, at three decimals, and
    // not to a copied number.
    const auto crWith = [](double bore) {
        const std::vector<cc::Die> dies = {kWorked[0], {bore, 2.50, 12}};
        return cc::Fixed(cc::CheckConductor(dies, cc::Settings{}).dies[1].cr, 3);
    };
    const std::string line = "die 2: 11.53 mm is not in stock; 11.50 gives CR " + crWith(11.50) +
                             ", 11.60 gives " + crWith(11.60);
    EXPECT_NE(std::find(result.warnings.begin(), result.warnings.end(), line),
              result.warnings.end())
        << line;
}

TEST(ConductorWithPlant, WithoutAPlantNoDieKnowsTheStockAndNothingCosts) {
    const cc::ChecksResult result = cc::CheckConductor(kWorked, cc::Settings{});
    for (const cc::DieResult& die : result.dies) {
        EXPECT_EQ(die.in_stock, std::nullopt);
        EXPECT_EQ(die.stock_bore_below_mm, std::nullopt);
    }
    // The conductor must be present before its cost and currency are read through it; absent costs
    // are empty values, not zero.
    ASSERT_TRUE(result.conductor);
    EXPECT_EQ(result.conductor->cost_per_km, std::nullopt);
    EXPECT_EQ(result.conductor->currency, std::nullopt);
}

// The mass at the price of the conductor's own metal; a plant without a currency names none.
TEST(ConductorWithPlant, CostsItsMassAtThePriceOfItsMetal) {
    cc::Plant plant;
    // The second price is left empty on purpose: the coated copper case at the end relies on it.
    plant.prices = {9.10, std::nullopt, 2.60, "EUR"};
    cc::Settings aluminium;
    aluminium.material = cc::Material::Aluminium;
    for (const cc::Settings& settings : {cc::Settings{}, aluminium}) {
        const cc::ChecksResult result = cc::CheckConductor(kWorked, settings, &plant);
        ASSERT_TRUE(result.conductor && result.conductor->cost_per_km);
        const double price = settings.material == cc::Material::Aluminium ? 2.60 : 9.10;
        // The expected cost uses the mass from the same result, so this checks which price is
        // chosen and not how the mass is worked out.
        EXPECT_DOUBLE_EQ(*result.conductor->cost_per_km, result.conductor->mass_kg_per_km * price);
        EXPECT_EQ(result.conductor->currency, "EUR");
    }
    plant.prices.currency.clear();
    EXPECT_EQ(cc::CheckConductor(kWorked, cc::Settings{}, &plant).conductor->currency,
              std::nullopt);
    // Plain copper has a price here, but it does not stand in for the missing one: coated copper
    // gets no cost.
    cc::Settings coated;
    coated.material = cc::Material::CopperCoated;
    EXPECT_EQ(cc::CheckConductor(kWorked, coated, &plant).conductor->cost_per_km, std::nullopt);
}

}  // namespace
