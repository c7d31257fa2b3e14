// The planner with a plant: its plans from the die stock and the wires drawn, the strander's
// cages bounding the layers, a wider request naming the new die or wire a plan needs, the cost
// per km, and the plant's defaults of a request.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "conductor/planner.h"
#include "conductor/plant.h"
#include "conductor/plant_plan.h"

namespace conductor {
namespace {

// A small plant: a few bores in stock (one worn out), three copper wires, cages of 6, 12 and 18.
Plant SmallPlant() {
    Plant plant;
    plant.name = "Test works";
    plant.dies = {{7.30, 2, "D1", ""},
                  {7.50, 1, "D2", ""},
                  {11.60, 1, "D3", ""},
                  {11.80, 2, "D4", ""},
                  {12.00, 0, "D5", "worn out"}};
    plant.wires = {
        {Material::Copper, 2.45, ""}, {Material::Copper, 2.52, ""}, {Material::Copper, 2.60, ""}};
    // In order: least and largest fill, least and largest coverage in percent, least and largest
    // reduction in percent, and the number of wire sizes a plan may use.
    plant.limits = {0.84, 0.92, 90, 100, 1, 12, 2};
    plant.cages = {6, 12, 18};
    plant.prices = {9.10, std::nullopt, 2.60, "EUR"};
    return plant;
}

// A request of the size with the plant's defaults.
PlanRequest PlantRequest(const Plant& plant, const std::string& nominal) {
    PlanRequest request;
    request.settings.material = Material::Copper;
    request.settings.nominal = nominal;
    // Assigns through a reference to the PlanOptions part, so only that part of the request is
    // replaced by the plant's defaults.
    static_cast<PlanOptions&>(request) = WithPlantDefaults({}, plant, Material::Copper);
    return request;
}

// Tells whether a diameter written as text is in the list. SameDiameter compares the numbers, so
// 7.3 and 7.30 are alike. std::stod ignores what follows the number and throws if the text does
// not begin with one.
bool Holds(const std::vector<double>& list, const std::string& text) {
    const double value = std::stod(text);
    return std::any_of(list.begin(), list.end(),
                       [value](double listed) { return SameDiameter(listed, value); });
}

TEST(PlantPlanner, TheDefaultsOfARequestAreThePlantsTooling) {
    const Plant plant = SmallPlant();
    const PlanOptions options = WithPlantDefaults({}, plant, Material::Copper);
    // 12.00 is left out because its count is 0; a worn-out die is no default bore.
    EXPECT_EQ(options.bores_mm, (std::vector<double>{7.30, 7.50, 11.60, 11.80}));
    EXPECT_EQ(options.wires, WireChoice::Stock);
    EXPECT_EQ(options.wire_list_mm, (std::vector<double>{2.45, 2.52, 2.60}));
    EXPECT_EQ(options.wire_sizes, WireSizes::AtMostTwo);
    Plant strict = plant;
    // Each number differs from SmallPlant's, so a limit that was not carried over, or landed in
    // the wrong field, shows up below. The last one, 1, becomes WireSizes::One, as 2 became
    // AtMostTwo above.
    strict.limits = {0.85, 0.90, 92, 98, 2, 10, 1};
    const PlanOptions limited = WithPlantDefaults({}, strict, Material::Aluminium);
    EXPECT_EQ(limited.fill.min, 0.85);
    EXPECT_EQ(limited.fill.max, 0.90);
    EXPECT_EQ(limited.coverage_percent.min, 92);
    EXPECT_EQ(limited.coverage_percent.max, 98);
    EXPECT_EQ(limited.reduction_percent.min, 2);
    EXPECT_EQ(limited.reduction_percent.max, 10);
    EXPECT_EQ(limited.wire_sizes, WireSizes::One);
    // No aluminium wire is drawn: the wires stay a range.
    EXPECT_EQ(limited.wires, WireChoice::Range);
}

TEST(PlantPlanner, EveryPlanTakesStockBoresAndDrawnWiresAndCostsItsMetal) {
    const Plant plant = SmallPlant();
    // The plant goes in twice: its defaults narrow the request to stock tooling, and the pointer
    // lets the planner check each plan against the plant and price it.
    const PlanResult result = PlanChain(PlantRequest(plant, "95"), &plant);
    ASSERT_FALSE(result.plans.empty()) << result.reason;
    for (const Plan& plan : result.plans) {
        for (const PlannedDie& die : plan.dies) {
            EXPECT_TRUE(Holds(BoresInStock(plant), die.bore)) << die.bore;
            EXPECT_TRUE(Holds(WiresDrawn(plant, Material::Copper), die.wire)) << die.wire;
        }
        EXPECT_TRUE(plan.needs.empty());
        EXPECT_TRUE(plan.checks.plant_given);
        // Stops before the optionals are read in the lines below if the checks hold no conductor
        // or no cost.
        ASSERT_TRUE(plan.checks.conductor && plan.checks.conductor->cost_per_km);
        EXPECT_NEAR(*plan.checks.conductor->cost_per_km,
                    plan.checks.conductor->mass_kg_per_km * 9.10, 1e-9);
        EXPECT_EQ(plan.checks.conductor->currency, "EUR");
    }
}

// A layer needs a cage with at least as many bobbins as it has wires. The centre wire and the 6
// around it share die 1, so in {1, 6, 12, 24} the layer of 12 is at die 2 and the 24 at die 3.
// Against cages up to 18 the 24 is refused, with no plans and a reason naming die, layer and
// largest cage.
TEST(PlantPlanner, ALayerLargerThanEveryCageIsRefusedNamingTheCage) {
    const struct {
        const char* name;
        std::vector<int> layers;
        std::vector<int> cages;
        const char* reason;  // empty: planned
    } cases[] = {
        {"a fourth layer of 24",
         {1, 6, 12, 24},
         {6, 12, 18},
         "the layer of 24 wires at die 3 needs a cage of as many bobbins; the strander's largest "
         "cage holds 18"},
        {"cages of 6 only",
         {1, 6, 12},
         {6},
         "the layer of 12 wires at die 2 needs a cage of as many bobbins; the strander's largest "
         "cage holds 6"},
        {"each layer in a cage", {1, 6, 12}, {6, 12, 18}, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Plant plant = SmallPlant();
        plant.cages = test.cages;
        PlanRequest request = PlantRequest(plant, "95");
        // Fixes the layers, so the planner cannot avoid the cage limit by choosing another
        // make-up.
        request.layers = test.layers;
        const PlanResult result = PlanChain(request, &plant);
        if (*test.reason == '\0') {
            EXPECT_FALSE(result.plans.empty()) << result.reason;
        } else {
            EXPECT_TRUE(result.plans.empty());
            EXPECT_EQ(result.reason, test.reason);
        }
    }
}

TEST(PlantPlanner, AnyBoreOnAStepOffersPlansThatNameTheNewDieAfterThoseFromStock) {
    const Plant plant = SmallPlant();
    PlanRequest request = PlantRequest(plant, "95");
    request.bores_mm.clear();  // any bore on the step
    const PlanResult result = PlanChain(request, &plant);
    ASSERT_FALSE(result.plans.empty()) << result.reason;
    const auto firstNeeding = std::find_if(result.plans.begin(), result.plans.end(),
                                           [](const Plan& plan) { return !plan.needs.empty(); });
    // Without a plan that needs a die, the all_of and the loop below would run over nothing and
    // pass without testing anything.
    ASSERT_NE(firstNeeding, result.plans.end());
    EXPECT_NE(firstNeeding, result.plans.begin()) << "plans from the stock come first";
    // Together with the search above this proves the order: once one plan needs a new die, no
    // later plan comes from the stock alone.
    EXPECT_TRUE(std::all_of(firstNeeding, result.plans.end(),
                            [](const Plan& plan) { return !plan.needs.empty(); }));
    for (auto plan = firstNeeding; plan != result.plans.end(); ++plan) {
        std::vector<std::string> newDies;
        for (const PlannedDie& die : plan->dies) {
            if (!Holds(BoresInStock(plant), die.bore)) {
                const std::string bore = DiameterText(std::stod(die.bore)) + " mm";
                newDies.push_back("new die " + bore);
                EXPECT_NE(plan->note.find("a new die of " + bore), std::string::npos) << plan->note;
            }
        }
        // Equal as whole lists: one need for each bore outside the stock, in the order of the
        // dies, and no new wire, since the request still takes its wires from those drawn.
        EXPECT_EQ(plan->needs, newDies);
        EXPECT_EQ(plan->note.rfind("needs a new die of ", 0), 0U) << plan->note;
    }
}

// The bores stay those in stock while the wire may be anything from 2.30 to 2.70 mm, so a need can
// only be a wire. Only the first plan with needs is looked at.
TEST(PlantPlanner, AnyWireInARangeNamesTheNewWire) {
    const Plant plant = SmallPlant();
    PlanRequest request = PlantRequest(plant, "95");
    request.wires = WireChoice::Range;
    request.wire_min_mm = 2.30;
    request.wire_max_mm = 2.70;
    const PlanResult result = PlanChain(request, &plant);
    const auto needing = std::find_if(result.plans.begin(), result.plans.end(),
                                      [](const Plan& plan) { return !plan.needs.empty(); });
    ASSERT_NE(needing, result.plans.end()) << result.reason;
    for (const PlannedDie& die : needing->dies) {
        EXPECT_TRUE(Holds(BoresInStock(plant), die.bore)) << die.bore;
    }
    for (const std::string& need : needing->needs) {
        // The prefix has 9 characters, so substr(9) is the diameter and substr(0, 8) is "new wire"
        // without its space. A need of "new wire 2.4" must appear in the note as "a new wire of
        // 2.4".
        EXPECT_EQ(need.rfind("new wire ", 0), 0U) << need;
        EXPECT_FALSE(Holds(WiresDrawn(plant, Material::Copper), need.substr(9)));
        EXPECT_NE(needing->note.find("a " + need.substr(0, 8) + " of " + need.substr(9)),
                  std::string::npos)
            << needing->note;
    }
}

// A stock bore of four decimals makes no request of the stock: any bore on the step is planned
// alone instead of the planner refusing the request.
TEST(PlantPlanner, AStockThatMakesNoRequestLeavesTheWiderOneAlone) {
    Plant plant = SmallPlant();
    plant.dies.push_back({7.3005, 1, "", ""});
    PlanRequest request = PlantRequest(plant, "95");
    request.bores_mm.clear();
    PlanResult result;
    // The result is declared outside the macro so that the plans can still be read after the call.
    ASSERT_NO_THROW(result = PlanChain(request, &plant));
    EXPECT_FALSE(result.plans.empty()) << result.reason;
}

TEST(PlantPlanner, WithoutAPlantThePlansAreThoseOfTheRequestAlone) {
    const Plant plant = SmallPlant();
    // The request still carries the plant's bores and wires; only the pointer is missing from
    // PlanChain. The plans therefore exist but have no plant findings, no needs and no cost.
    const PlanRequest request = PlantRequest(plant, "95");
    const PlanResult alone = PlanChain(request);
    ASSERT_FALSE(alone.plans.empty());
    for (const Plan& plan : alone.plans) {
        EXPECT_FALSE(plan.checks.plant_given);
        EXPECT_TRUE(plan.needs.empty());
        EXPECT_FALSE(plan.checks.conductor->cost_per_km);
    }
}

}  // namespace
}  // namespace conductor
