/*
 * Exercises PlanChain, which turns a conductor request into ranked chains of dies, or into a
 * reason when no chain will do. Most tests take a default request for a material and size, change
 * the settings they are about, and plan it. The helpers then read the texts of a plan back as
 * dies, run CheckConductor on them again and hold the outcome against both the plan and the
 * request. Failed requests are held to the wording of their reason, invalid ones to the message of
 * PlanRequestError. The remaining tests compare the first plan with a search over pairs of wires,
 * and follow progress and stopping through a PlanWatch shared between threads.
 */
#include "conductor/planner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <numbers>
#include <set>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "conductor/chain_dies.h"
#include "conductor/conductor_checks.h"
#include "conductor/plan_limits.h"
#include "conductor_test_support.h"

namespace conductor {
namespace {

using testing_support::FindCheck;

// Everything not set here keeps the default of PlanRequest, so the plans and numbers expected
// below also rest on those defaults: changing one can move many expectations at once.
PlanRequest Request(Material material, const std::string& nominal) {
    PlanRequest request;
    request.settings.material = material;
    request.settings.nominal = nominal;
    return request;
}

// Each value is worked out from the first one instead of being added to the one before, so
// rounding does not pile up along the list. Stock(2.0, 0.05, 20) runs from 2.00 to 2.95: the count
// includes the first value.
std::vector<double> Stock(double first, double step, int count) {
    std::vector<double> list;
    for (int index = 0; index < count; ++index) {
        list.push_back(first + step * index);
    }
    return list;
}

// Texts of at most three decimals, which the window reads back as the values checked.
bool IsShortDiameter(const std::string& text) {
    // A trailing zero is refused only after a decimal point: "10" passes, "11.80" does not. With
    // one spelling per size, texts can be compared and counted as sizes further down.
    const std::size_t point = text.find('.');
    return point == std::string::npos || (text.size() - point - 1 <= 3 && text.back() != '0');
}

// The slack of 1e-9 takes up the rounding of doubles. A band whose ends are equal, such as 0.80 to
// 0.80, would otherwise ask for exact equality.
bool InBand(double value, Band band) {
    return value >= band.min - 1e-9 && value <= band.max + 1e-9;
}

// The settings a plan is checked with: the request's target diameter, the settings' mass.
Settings CheckedSettings(const PlanRequest& request) {
    // The diameter is assigned even when the request has none, so one left in the settings is
    // cleared and cannot make the check of a plan stricter than the request was.
    Settings settings = request.settings;
    settings.target.diameter = request.target_diameter;
    return settings;
}

// The plan as the window would hold it, checked by the conductor checks themselves: it passes
// with the margin, every band and the target.
void ExpectPlanPasses(const Plan& plan, const PlanRequest& request) {
    // ValidDies may return fewer dies than it was given, and the loop below walks the plan and the
    // results by one index. The sizes therefore have to match before anything else is read.
    const std::vector<Die> dies = ValidDies(InputsOf(plan));
    ASSERT_EQ(dies.size(), plan.dies.size());
    const ChecksResult result = CheckConductor(dies, CheckedSettings(request));
    EXPECT_EQ(result.verdict, CheckResult::Pass);
    // The margin is measured on the check that limits the metal: the area under ASTM B496, the
    // resistance otherwise.
    const std::string_view marginCheck =
        request.settings.standard == Standard::AstmB496 ? kAstmAreaCheck : kResistanceCheck;
    EXPECT_GE(*FindCheck(result, marginCheck).margin_percent, request.margin_percent);
    // The doubles are compared exactly on purpose. The same texts give the same area to the last
    // bit, so a plan whose figures came from unrounded diameters would show up here.
    EXPECT_EQ(result.conductor->area_mm2, plan.checks.conductor->area_mm2);
    if (request.target_diameter) {
        EXPECT_EQ(FindCheck(result, kDiameterTargetCheck).result, CheckResult::Pass);
    }
    if (request.settings.target.mass) {
        EXPECT_EQ(FindCheck(result, kMassTargetCheck).result, CheckResult::Pass);
    }
    double largest = 0;
    for (std::size_t die = 0; die < dies.size(); ++die) {
        SCOPED_TRACE("die " + std::to_string(die + 1));
        const DieResult& made = result.dies[die];
        const bool last = die + 1 == dies.size();
        EXPECT_TRUE(IsShortDiameter(plan.dies[die].bore)) << plan.dies[die].bore;
        EXPECT_TRUE(IsShortDiameter(plan.dies[die].wire)) << plan.dies[die].wire;
        EXPECT_EQ(made.touches_strand, true);
        EXPECT_TRUE(InBand(*made.diameter_reduction_percent, request.reduction_percent))
            << *made.diameter_reduction_percent;
        largest = std::max(largest, *made.diameter_reduction_percent);
        const double fill = made.fill_percent / 100;
        // With a target diameter the last bore follows from the target, so fill_last no longer
        // governs it and the fill need only stay within the limits the planner accepts at all.
        if (last && request.target_diameter) {
            EXPECT_TRUE(InBand(fill, {kPlanFillMin, kPlanFillMax})) << fill;
        } else {
            // fill_last is a single value, which a rounded bore seldom meets exactly. Take 90 mm²
            // at 0.95 on a step of 0.05 mm: the exact bore is 10.983 mm, rounded up to 11.00 it is
            // filled to 0.947, and the next smaller bore, 10.95, would be filled to 0.956. As that
            // is above the band, 11.00 is accepted.
            const Band band = last ? Band{request.fill_last, request.fill_last} : request.fill;
            // In the band, or a band narrower than the bore step: the bore the next step
            // smaller fills above it.
            const double smaller = dies[die].bore_diameter_mm - request.bore_step_mm;
            // With bores in stock, any fill from 0.80 up to the band's top.
            EXPECT_TRUE(InBand(fill, band) ||
                        (!request.bores_mm.empty() && InBand(fill, {kPlanFillMin, band.max})) ||
                        (fill < band.max &&
                         made.area_out_mm2 / (std::numbers::pi * smaller * smaller / 4) > band.max))
                << fill;
        }
        // Die 1 strands the centre and the first layer together, so the figures of a layer closing
        // around a finished core are read from die 2 on.
        if (die > 0) {
            EXPECT_LE(plan.dies[die].wires, *made.layer_max_wires);
            EXPECT_TRUE(InBand(*made.layer_coverage_percent, request.coverage_percent))
                << *made.layer_coverage_percent;
        }
    }
    EXPECT_DOUBLE_EQ(plan.largest_reduction_percent, largest);
    // Sizes are counted by their text. That works because the loop above refuses trailing zeros,
    // so 2.6 and 2.60 cannot both appear and count as two.
    std::set<std::string> sizes;
    for (const PlannedDie& die : plan.dies) {
        sizes.insert(die.wire);
    }
    EXPECT_EQ(plan.wire_sizes, static_cast<int>(sizes.size()));
    switch (request.wire_sizes) {
        case WireSizes::One:
            EXPECT_EQ(sizes.size(), 1u);
            break;
        case WireSizes::AtMostTwo:
            EXPECT_LE(sizes.size(), 2u);
            break;
        case WireSizes::Any:
            break;
    }
}

// The plan's place in the ranking: without warnings, fewer wire sizes, less metal, the smaller
// largest reduction.
std::tuple<bool, int, double, double> RankOf(const Plan& plan) {
    // Tuples compare from left to right and false comes before true, so a smaller tuple is a
    // better plan. Two wire sizes without a warning rank before one size with a warning, and the
    // metal matters only between plans equal in both.
    return {!plan.checks.warnings.empty(), plan.wire_sizes, plan.checks.conductor->area_mm2,
            plan.largest_reduction_percent};
}

// Two plans are alike when their wires match and no bore differs by more than 0.05 mm.
bool AreAlike(const Plan& a, const Plan& b) {
    for (std::size_t die = 0; die < a.dies.size(); ++die) {
        // Wires are compared as text, bores as numbers. The extra 1e-9 keeps bores exactly 0.05
        // apart, such as 7.30 and 7.35, alike when their difference comes out a hair larger in
        // doubles.
        if (a.dies[die].wire != b.dies[die].wire ||
            std::abs(std::stod(a.dies[die].bore) - std::stod(b.dies[die].bore)) > 0.05 + 1e-9) {
            return false;
        }
    }
    return a.dies.size() == b.dies.size();
}

// The plans come in the ranking's order, no two alike.
void ExpectRankedAndDistinct(const PlanResult& result) {
    for (std::size_t index = 1; index < result.plans.size(); ++index) {
        // Equal ranks are allowed, since plans may tie. Comparing neighbours is enough for the
        // order, because it carries over from one pair to the next.
        EXPECT_LE(RankOf(result.plans[index - 1]), RankOf(result.plans[index])) << index;
        // Likeness does not carry over: 7.30 is like 7.35 and 7.35 like 7.40, but 7.30 is not like
        // 7.40. Each plan is therefore held against all the plans before it, not just its
        // neighbour.
        for (std::size_t other = 0; other < index; ++other) {
            EXPECT_FALSE(AreAlike(result.plans[other], result.plans[index])) << other << index;
        }
    }
}

// One group of bore/wire/count per die, for instance "11.8/2.5/12 " for a die that lays 12 wires
// of 2.5 mm. It labels failures and also serves to compare whole plans as text.
std::string Chain(const Plan& plan) {
    std::string text;
    for (const PlannedDie& die : plan.dies) {
        text += die.bore + "/" + die.wire + "/" + std::to_string(die.wires) + " ";
    }
    return text;
}

// The plans of the request, each checked to pass; a failure when there are none.
PlanResult ExpectPlansPass(const PlanRequest& request) {
    PlanResult result = PlanChain(request);
    // The fatal ASSERT macros need a function that returns void, so an empty result is only
    // recorded here and the function goes on. Callers that read the first plan have to assert
    // again that there is one.
    EXPECT_FALSE(result.plans.empty()) << result.reason;
    for (const Plan& plan : result.plans) {
        SCOPED_TRACE(Chain(plan));
        ExpectPlanPasses(plan, request);
    }
    ExpectRankedAndDistinct(result);
    return result;
}

// The last three members have defaults, so a row of the table names them only when its case is
// about them. They are filled by position, which makes the order of the members part of every row.
struct PlanCase {
    const char* name;
    Material material;
    const char* nominal;
    const char* layers;         // "" for Auto
    std::vector<double> wires;  // a stock list; empty for the default range
    const char* construction;
    Standard standard = Standard::Iec60228;
    WireSizes wire_sizes = WireSizes::Any;
    std::optional<DiameterBand> target = std::nullopt;
};

class PlansOfRequests : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlansOfRequests, PassTheChecksAndComeRankedAndDistinct) {
    const PlanCase& c = GetParam();
    PlanRequest request = Request(c.material, c.nominal);
    request.settings.standard = c.standard;
    // Without a text the layers stay at their default and the planner chooses them. A text is
    // parsed and used without a test, so a row must hold one that ParseLayers accepts.
    if (*c.layers != '\0') {
        request.layers = *ParseLayers(c.layers);
    }
    if (!c.wires.empty()) {
        request.wires = WireChoice::Stock;
        request.wire_list_mm = c.wires;
    }
    request.wire_sizes = c.wire_sizes;
    request.target_diameter = c.target;
    const PlanResult result = PlanChain(request);
    // The count is left at its default, and the full five are expected, which is also the largest
    // count a request may ask for. A size that yields fewer distinct plans does not belong in this
    // table.
    ASSERT_EQ(result.plans.size(), 5u) << result.reason;
    EXPECT_EQ(result.reason, "");
    for (const Plan& plan : result.plans) {
        SCOPED_TRACE(Chain(plan));
        ExpectPlanPasses(plan, request);
        // For rows without layers this pins what the planner chose; for rows with typed layers it
        // shows that they were kept.
        EXPECT_EQ(plan.checks.conductor->construction, c.construction);
    }
    ExpectRankedAndDistinct(result);
}

const std::vector<double> kTwentyWires = Stock(2.0, 0.05, 20);

// The names become part of the test names, where GoogleTest takes letters, digits and underscores,
// hence 4_0 for the size 4/0. The rows for 700 and 750 kcmil stand on either side of the point
// where the wires need a further layer. In copper_240_thin_wires the stock ends at 2.35 mm: 37
// such wires hold 160 mm² before compaction and 61 hold 265, so the fourth layer around the centre
// is needed.
INSTANTIATE_TEST_SUITE_P(
    Requests, PlansOfRequests,
    ::testing::Values(
        PlanCase{"copper_35_auto", Material::Copper, "35", "", {}, "1+6"},
        PlanCase{"copper_95_auto", Material::Copper, "95", "", {}, "1+6+12"},
        PlanCase{"aluminium_95_auto", Material::Aluminium, "95", "", {}, "1+6+12"},
        PlanCase{"copper_95_typed", Material::Copper, "95", "1+6+12+18", {}, "1+6+12+18"},
        PlanCase{"copper_240_list", Material::Copper, "240", "1+6+12+18+24", kTwentyWires,
                 "1+6+12+18+24"},
        PlanCase{"aluminium_400_auto_list", Material::Aluminium, "400", "", Stock(2.5, 0.05, 20),
                 "1+6+12+18+24"},
        PlanCase{"copper_630_auto_list", Material::Copper, "630", "", Stock(2.6, 0.05, 20),
                 "1+6+12+18+24+30"},
        PlanCase{"aluminium_630_auto_list", Material::Aluminium, "630", "", Stock(2.6, 0.05, 20),
                 "1+6+12+18+24+30"},
        // The ASTM table holds no wire count: Auto takes the fewest layers that reach the metal,
        // the margin is the area's.
        PlanCase{"copper_astm_8", Material::Copper, "8", "", {}, "1+6", Standard::AstmB496},
        PlanCase{"copper_astm_4_0", Material::Copper, "4/0", "", {}, "1+6", Standard::AstmB496},
        PlanCase{
            "copper_astm_700", Material::Copper, "700kcmil", "", {}, "1+6+12", Standard::AstmB496},
        PlanCase{"copper_astm_750",
                 Material::Copper,
                 "750kcmil",
                 "",
                 {},
                 "1+6+12+18",
                 Standard::AstmB496},
        PlanCase{"copper_astm_1000",
                 Material::Copper,
                 "1000kcmil",
                 "",
                 {},
                 "1+6+12+18",
                 Standard::AstmB496},
        // A wire range that stops short takes more layers under IEC 60228 as well.
        PlanCase{"copper_240_thin_wires", Material::Copper, "240", "", Stock(1.9, 0.05, 10),
                 "1+6+12+18+24"},
        PlanCase{"copper_95_one_size",
                 Material::Copper,
                 "95",
                 "",
                 {},
                 "1+6+12",
                 Standard::Iec60228,
                 WireSizes::One},
        PlanCase{"copper_400_two_sizes",
                 Material::Copper,
                 "400",
                 "",
                 {},
                 "1+6+12+18+24",
                 Standard::Iec60228,
                 WireSizes::AtMostTwo},
        PlanCase{"copper_95_target_band",
                 Material::Copper,
                 "95",
                 "",
                 {},
                 "1+6+12",
                 Standard::Iec60228,
                 WireSizes::Any,
                 DiameterBand{11.6, 12.0}},
        PlanCase{"aluminium_150_target",
                 Material::Aluminium,
                 "150",
                 "",
                 {},
                 "1+6+12",
                 Standard::Iec60228,
                 WireSizes::AtMostTwo,
                 DiameterBand{14.9, 14.9}}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

// The top plan against every pair of a small stock: each pair fixed gives its best plan, and
// the best of them by the ranking is the planner's first; no plan ranks before it.
TEST(Planner, OffersTheBestPlanOfEveryPairOfWires) {
    const std::vector<double> stock = {2.3, 2.35, 2.4, 2.45, 2.5, 2.55, 2.6, 2.65, 2.7};
    for (const bool targeted : {false, true}) {
        SCOPED_TRACE(targeted ? "to 11.6-12.0 mm" : "without a target");
        std::optional<std::tuple<bool, int, double, double>> best;
        for (const double core : stock) {
            for (const double outer : stock) {
                PlanRequest fixed = Request(Material::Copper, "95");
                // The list now gives one wire per die, the first for the 1+6 core and the second
                // for the 12 around it. This rests on the planner choosing 1+6+12 for copper 95;
                // another number of dies would make the request invalid.
                fixed.wires = WireChoice::PerDie;
                fixed.wire_list_mm = {core, outer};
                if (targeted) {
                    fixed.target_diameter = DiameterBand{11.6, 12.0};
                }
                fixed.count = 1;
                const PlanResult result = PlanChain(fixed);
                // Pairs that cannot be planned return no plans and are passed over. A smaller rank
                // is the better one, so best ends as the minimum over all 81 pairs.
                if (!result.plans.empty() && (!best || RankOf(result.plans.front()) < *best)) {
                    best = RankOf(result.plans.front());
                }
            }
        }
        // Without this the comparison at the end would read an empty optional if no pair could be
        // planned.
        ASSERT_TRUE(best);
        PlanRequest request = Request(Material::Copper, "95");
        request.wires = WireChoice::Stock;
        request.wire_list_mm = stock;
        if (targeted) {
            request.target_diameter = DiameterBand{11.6, 12.0};
        }
        const PlanResult result = ExpectPlansPass(request);
        ASSERT_FALSE(result.plans.empty());
        // The ranks are compared, not the chains, because different plans may tie. Exact equality
        // is right: the same dies go through the same arithmetic on both sides.
        EXPECT_EQ(RankOf(result.plans.front()), *best);
    }
}

// The checks are asked the request's target diameter, not one kept in the checks' settings;
// the settings' reference mass holds.
TEST(Planner, PlansToTheRequestsTargetAndTheSettingsMass) {
    const PlanRequest plain = Request(Material::Copper, "95");
    PlanRequest kept = plain;
    // A diameter of 10.0 mm cannot hold the metal this size needs, which takes at least 10.94 mm.
    // If the planner obeyed this setting, it would find no plan at all instead of the same ones.
    kept.settings.target.diameter = DiameterBand{10.0, 10.0};
    const PlanResult expected = PlanChain(plain);
    const PlanResult result = PlanChain(kept);
    ASSERT_FALSE(expected.plans.empty());
    ASSERT_EQ(result.plans.size(), expected.plans.size()) << result.reason;
    for (std::size_t index = 0; index < result.plans.size(); ++index) {
        EXPECT_EQ(Chain(result.plans[index]), Chain(expected.plans[index]));
    }

    PlanRequest heavy = plain;
    heavy.settings.target.mass = ReferenceMass{900};
    // The loop may run over a member of the returned result: binding the range to a data member of
    // a temporary keeps the whole temporary alive until the loop ends.
    for (const Plan& plan : ExpectPlansPass(heavy).plans) {
        // The mass may differ from the reference by 3 % either way, here 873 to 927 kg/km. This
        // restates the tolerance in numbers, apart from the mass check that has already passed.
        EXPECT_GE(plan.checks.conductor->mass_kg_per_km, 900 * 0.97);
        EXPECT_LE(plan.checks.conductor->mass_kg_per_km, 900 * 1.03);
    }
}

// A target on a bore in stock: the stock's 11.80 is kept as the float 11.8000002 and still lies
// on a target of 11.8.
TEST(Planner, PlansToATargetThatIsABoreInStock) {
    PlanRequest request = Request(Material::Copper, "95");
    request.target_diameter = DiameterBand{11.8, 11.8};
    request.wires = WireChoice::Stock;
    request.wire_list_mm = {2.37, 2.45, 2.52, 2.60, 2.70};
    // The first three bores suit die 1 and the last two die 2. Of those only 11.80 meets the
    // target, so a comparison without slack for the float would leave no plan.
    request.bores_mm = {7.30, 7.50, 7.69, 11.60, 11.80};
    const PlanResult result = PlanChain(request);
    ASSERT_FALSE(result.plans.empty()) << result.reason;
    EXPECT_EQ(result.plans.front().dies.back().bore, "11.8");
}

// The engineer's conductors of one maker's 18/30 kV catalogue, planned to the catalogue's
// diameter with the default options: the first plan is that diameter, within 3 % of the
// catalogue's mass.
TEST(Planner, PlansTheCataloguesConductorsToTheirDiameter) {
    struct Case {
        const char* nominal;
        Material material;
        double diameter_mm;
        double mass_kg_per_km;
    };
    const Case cases[] = {
        {"95", Material::Copper, 11.8, 843},
        {"240", Material::Aluminium, 18.73, 638},
        {"50", Material::Copper, 8.3, 421},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nominal);
        PlanRequest request = Request(c.material, c.nominal);
        // Equal ends ask for one exact diameter, not a range.
        request.target_diameter = DiameterBand{c.diameter_mm, c.diameter_mm};
        const PlanResult result = ExpectPlansPass(request);
        ASSERT_FALSE(result.plans.empty());
        const ConductorResult& made = *result.plans.front().checks.conductor;
        EXPECT_NEAR(*made.diameter_mm, c.diameter_mm, 1e-6);
        // Dividing by the catalogue's mass turns the tolerance into a relative one: 843 kg/km
        // allows about 818 to 868. The mass is not part of the request, so it tests the result
        // instead of steering it.
        EXPECT_NEAR(made.mass_kg_per_km / c.mass_kg_per_km, 1, 0.03) << made.mass_kg_per_km;
    }
}

// The fill before a layer of one wire size up to which the layer still closes within the
// coverage: the worked values of 12, 18, 24 and 30 wires around 1+6, 19, 37 and 61.
TEST(Planner, BoundsTheFillForOneWireSize) {
    struct Case {
        int inside;
        int wires;
        double full;
        double at95;
    };
    // The values follow from geometry. Twelve touching wires of diameter d around a core D give
    // sin 15° = d / (D + d), so D = 2.864 d, and seven wires fill that core to 7 / 2.864² = 0.853.
    // At 95 % coverage the half angle is 14.25°, D is 3.06 d and the fill 0.746. A higher fill
    // means a smaller core, around which the layer no longer fits, so these are upper limits.
    const Case cases[] = {{7, 12, 0.853, 0.746},
                          {19, 18, 0.839, 0.743},
                          {37, 24, 0.834, 0.742},
                          {61, 30, 0.831, 0.742}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wires);
        // The worked values are given to about a thousandth.
        EXPECT_NEAR(SameWireFillMax(c.inside, c.wires, 100), c.full, 0.001);
        EXPECT_NEAR(SameWireFillMax(c.inside, c.wires, 95), c.at95, 0.001);
    }
}

TEST(Planner, KeepsTheRequestsChoices) {
    PlanRequest same = Request(Material::Copper, "95");
    same.wire_sizes = WireSizes::One;
    same.margin_percent = 5;
    // Equal wires close a layer of 12 around 7 only when die 1 compacts to a fill of 0.85.
    same.fill = {0.85, 0.85};
    same.fill_last = 0.95;
    for (const Plan& plan : ExpectPlansPass(same).plans) {
        EXPECT_EQ(plan.dies[0].wire, plan.dies[1].wire);
    }

    PlanRequest banded = Request(Material::Copper, "185");
    // All three bands are set away from their defaults at once. ExpectPlansPass holds the plans to
    // the bands; the loop adds that nothing in them draws a warning either.
    banded.coverage_percent = {90, 95};
    banded.reduction_percent = {3, 8};
    banded.fill = {0.86, 0.90};
    for (const Plan& plan : ExpectPlansPass(banded).plans) {
        // The streamed message is evaluated only when the expectation fails, and then the list has
        // a first warning to show.
        EXPECT_TRUE(plan.checks.warnings.empty()) << plan.checks.warnings.front();
    }

    PlanRequest stocked = Request(Material::Copper, "95");
    // Bores from 6.00 to 13.25 mm, far coarser than a free choice. A fill may therefore fall below
    // the band, which ExpectPlanPasses allows down to the lowest accepted fill when bores are in
    // stock.
    stocked.bores_mm = Stock(6.0, 0.25, 30);
    stocked.count = 3;
    const PlanResult stockedResult = PlanChain(stocked);
    ASSERT_EQ(stockedResult.plans.size(), 3u) << stockedResult.reason;
    for (const Plan& plan : stockedResult.plans) {
        SCOPED_TRACE(Chain(plan));
        ExpectPlanPasses(plan, stocked);
        for (const PlannedDie& die : plan.dies) {
            const double bore = std::stod(die.bore);
            // Each bore must be one of the stock, not merely a diameter that passes the checks.
            EXPECT_NE(std::find_if(stocked.bores_mm.begin(), stocked.bores_mm.end(),
                                   [bore](double b) { return std::abs(b - bore) < 1e-9; }),
                      stocked.bores_mm.end())
                << die.bore;
        }
    }
}

// An empty bore list leaves the bores free on the bore step; a filled one limits them to the
// stock.
struct NoPlanCase {
    const char* name;
    std::vector<double> wires;  // one per die
    const char* layers;
    std::vector<double> bores;
    const char* reason;
};

class RequestsNoPlanMeets : public ::testing::TestWithParam<NoPlanCase> {};

TEST_P(RequestsNoPlanMeets, SayWhichRuleStoppedThem) {
    const NoPlanCase& c = GetParam();
    PlanRequest request = Request(Material::Copper, "95");
    request.layers = *ParseLayers(c.layers);
    request.wires = WireChoice::PerDie;
    request.wire_list_mm = c.wires;
    request.bores_mm = c.bores;
    const PlanResult result = PlanChain(request);
    EXPECT_TRUE(result.plans.empty());
    // The whole text is compared, so wording, units and the number of decimals are all fixed by
    // these cases.
    EXPECT_EQ(result.reason, c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RequestsNoPlanMeets,
    ::testing::Values(
        NoPlanCase{"layer_fit",
                   {2.5, 2.52},
                   "1+6+12",
                   {},
                   "12 wires of 2.52 mm do not fit around 6.90 mm; a core of 7.22 mm or 11 "
                   "wires would"},
        NoPlanCase{"loose_layer",
                   {3.5, 1.8},
                   "1+6+12",
                   {},
                   "12 wires of 1.80 mm cover only 60 % of a core of 9.66 mm; a layer must "
                   "cover 90 %"},
        NoPlanCase{"metal",
                   {2.4, 2.3},
                   "1+6+12",
                   {},
                   "the most metal the wires reach, 81.52 mm², is short of the 92.98 mm² that "
                   "a margin of 2 % needs"},
        NoPlanCase{"no_stock_bore",
                   {2.6, 2.5},
                   "1+6+12",
                   {5, 6, 7},
                   "die 1 needs a bore of at least 7.172 mm; the largest in stock is 7.000 mm"},
        NoPlanCase{"low_fill",
                   {2.6, 2.5},
                   "1+6+12",
                   {5, 8, 12},
                   "die 1: the bore of 8.000 mm gives a fill of 0.739, below 0.84"},
        NoPlanCase{"wire_count",
                   {4.2},
                   "1+6",
                   {},
                   "the check of the wire count fails: 7 against 15; the layers 1+6+12 would "
                   "hold it"}),
    [](const ::testing::TestParamInfo<NoPlanCase>& info) { return std::string(info.param.name); });

// Requests that no diameter can meet: the reason names the rule that stops them all and the
// nearest setting that works.
TEST(Planner, NamesTheRuleThatStopsTheWholeRequest) {
    // Each case alters a default copper request through a plain function pointer, which a lambda
    // without captures converts to. The words are fragments that must all occur in the reason; the
    // rest of its text is left open.
    struct Case {
        const char* name;
        const char* nominal;
        void (*change)(PlanRequest&);
        std::vector<const char*> words;
    };
    // The mass cases share one conversion, about 9.068 kg/km per mm²: 800 × 1.03 / 9.068 = 90.87
    // mm². Suggested diameters are rounded to the side that works. 92.98 mm² at a fill of 0.99
    // needs 10.935 mm, given as 10.94; 95.76 mm² at 0.80 allows 12.345 mm, given as 12.34.
    const Case cases[] = {
        {"one wire size and at most 95 % coverage",
         "95",
         [](PlanRequest& r) {
             // Capping the coverage at 95 % lowers the limit of the fill from 0.853 to 0.746. That
             // is below the lowest fill a request may ask for, 0.80, so the advice is coverage or
             // wire sizes and not a lower fill band.
             r.wire_sizes = WireSizes::One;
             r.coverage_percent = {90, 95};
         },
         {"with one wire size, 12 wires cover at most 95 % of a 1+6 core only up to a fill of "
          "0.746 before die 2: widen the coverage or allow two wire sizes"}},
        {"one wire size at the default fills",
         "185",
         [](PlanRequest& r) { r.wire_sizes = WireSizes::One; },
         {"with one wire size, 18 wires cover at most 100 % of a 1+6+12 core only up to a fill "
          "of 0.839 before die 3: a fill band down to 0.839, or two wire sizes, would"}},
        {"one wire size on typed layers at high fills",
         "95",
         [](PlanRequest& r) {
             // The band starts at 0.86, just above the limit of 0.853 for 12 equal wires around
             // seven. With the default fills the same size can be planned with one wire size.
             r.wire_sizes = WireSizes::One;
             r.layers = {1, 6, 12};
             r.fill = {0.86, 0.92};
         },
         {"12 wires cover at most 100 % of a 1+6 core only up to a fill of 0.853 before die 2"}},
        {"a reference mass below the margin's metal",
         "95",
         [](PlanRequest& r) { r.settings.target.mass = ReferenceMass{800}; },
         {"the reference mass of 800 kg/km (±3 %) allows at most 90.87 mm², short of the "
          "92.98 mm² that a margin of 2 % needs"}},
        {"a target diameter too small for the metal",
         "95",
         [](PlanRequest& r) {
             r.target_diameter = DiameterBand{10.0, 10.5};
         },
         {"the least metal at the margin, 92.98 mm², fills a bore of 10.50 mm to 1.074, above "
          "0.99: a diameter of at least 10.94 mm would do"}},
        {"a target diameter too small for the reference mass",
         "95",
         [](PlanRequest& r) {
             r.target_diameter = DiameterBand{10.0, 10.5};
             r.settings.target.mass = ReferenceMass{900};
         },
         {"the least metal that the reference mass of 900 kg/km (±3 %) allows, 96.27 mm², fills "
          "a bore of 10.50 mm to 1.112, above 0.99: a diameter of at least 11.13 mm would do"}},
        {"a reference mass beyond the wires' reach",
         "95",
         [](PlanRequest& r) {
             // The least mass allowed, 4850 kg/km, is about 535 mm², or 28 mm² for each of the 19
             // wires.
             r.layers = {1, 6, 12};
             r.settings.target.mass = ReferenceMass{5000};
         },
         {"that the reference mass of 5000 kg/km (±3 %) asks"}},
        {"a target diameter too large for the reference mass",
         "95",
         [](PlanRequest& r) {
             r.target_diameter = DiameterBand{12.5, 12.5};
             r.settings.target.mass = ReferenceMass{843};
         },
         {"the reference mass of 843 kg/km (±3 %) allows at most 95.76 mm², which fills a bore "
          "of 12.50 mm only to 0.780, below 0.80: a diameter of at most 12.34 mm would do"}},
        {"a reduction band the fills cannot meet",
         "95",
         [](PlanRequest& r) {
             // A 1+6 strand is three wires wide. Fills of 0.84 to 0.92 need bores of 2.89 to 2.76
             // wire diameters, a reduction of about 3.8 to 8.1 %, so no bore reaches both bands.
             r.reduction_percent = {1, 3};
         },
         {"die 1: the bores that fill the strand of",
          "outside the reduction of 1.0 to 3.0 % "
          "asked"}},
        {"a coverage band no wire meets",
         "95",
         [](PlanRequest& r) {
             // Even around the tightest core, 7.17 mm at a fill of 0.92, twelve wires of 2.3 mm
             // cover only about 94 %.
             r.wires = WireChoice::PerDie;
             r.wire_list_mm = {2.6, 2.3};
             r.coverage_percent = {98, 100};
         },
         {"12 wires of 2.30 mm cover only", "a layer must cover 98 %"}},
        {"too few layers for the metal",
         "1000",
         [](PlanRequest& r) {
             // The advice names the first construction with enough wires: 1+6+12+18 has 37, still
             // short of 53, and the next layer brings 61.
             r.layers = {1, 6};
         },
         {"the check of the wire count fails: 7 against 53", "; the layers 1+6+12+18+24 would"}},
        {"thin wires and few layers",
         "240",
         [](PlanRequest& r) {
             // 37 wires of 2.3 mm hold 153.7 mm² as delivered. Compacting to 0.92 lengthens them
             // and takes metal from the section, which leaves the 139.86 mm² of the reason.
             r.layers = {1, 6, 12, 18};
             r.wire_max_mm = 2.3;
             r.fill = {0.92, 0.92};
         },
         {"the most metal the wires reach, 139.86 mm²", "the layers 1+6+12+18+24+30 would"}},
        {"thin wires at a high fill",
         "240",
         [](PlanRequest& r) {
             // The layers are left to the planner here, and five dies, or 91 wires, are the most
             // it can use. As no layer can be added, the way out is a lower fill, which draws the
             // wires less and keeps more metal.
             r.wires = WireChoice::Stock;
             r.wire_list_mm = {1.5, 1.6, 1.7, 1.8, 1.9, 1.95};
             r.fill = {0.92, 0.92};
         },
         {"the most metal the wires reach", "a fill of 0.86 before the last die would"}},
        {"fewer wires than the table",
         "240",
         [](PlanRequest& r) {
             r.layers = {1, 6, 12};
         },
         {"the check of the wire count fails: 19 against 34; the layers 1+6+12+18 would "
          "hold it"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanRequest request = Request(Material::Copper, c.nominal);
        c.change(request);
        const PlanResult result = PlanChain(request);
        EXPECT_TRUE(result.plans.empty()) << Chain(result.plans.front());
        for (const char* words : c.words) {
            EXPECT_NE(result.reason.find(words), std::string::npos) << result.reason;
        }
    }
}

// Copper sizes without a compacted construction are planned as circular conductors.
TEST(Planner, PlansSmallCopperAsACircularConductor) {
    for (const char* nominal : {"0.5", "1.5", "6"}) {
        SCOPED_TRACE(nominal);
        PlanRequest request = Request(Material::Copper, nominal);
        // Seven wires for 0.5 mm² are about 0.30 mm each, so the range has to start below that for
        // the smallest size to be planned.
        request.wire_min_mm = 0.2;
        const PlanResult result = PlanChain(request);
        ASSERT_FALSE(result.plans.empty()) << result.reason;
        for (const Plan& plan : result.plans) {
            SCOPED_TRACE(Chain(plan));
            EXPECT_EQ(plan.checks.verdict, CheckResult::Pass);
            // The request did not ask for a circular conductor; the planner changed the compaction
            // itself. The plans are therefore judged by the settings they carry, not by
            // ExpectPlanPasses, which checks with those of the request.
            EXPECT_EQ(plan.checks.settings.compaction, Compaction::Circular);
            EXPECT_EQ(plan.checks.conductor->construction, "1+6");
            EXPECT_NE(plan.note.find("planned as a circular conductor"), std::string::npos);
            const DieResult& last = plan.checks.dies.back();
            EXPECT_EQ(last.touches_strand, true);
            // Seven round wires in a circle three wires wide fill 7/9 of it, or 77.8 %. A limit of
            // 80 % lets the die touch the strand but hardly compact it.
            EXPECT_LE(last.fill_percent, 80);
        }
    }
    // The other side of the limit: 10 mm² is planned without the note.
    EXPECT_EQ(PlanChain(Request(Material::Copper, "10")).plans.front().note, "");
}

// Every fill of the accepted range can be met, its lowest too, though bores are rounded up.
TEST(Planner, MeetsTheLowestFill) {
    PlanRequest request = Request(Material::Copper, "95");
    // A band of one value at the lowest accepted fill: a bore rounded up ends just below 0.80.
    // Such plans pass through the rule for bands narrower than the bore step, and a planner that
    // cut strictly at 0.80 would lose them.
    request.fill = {0.80, 0.80};
    request.fill_last = 0.80;
    ExpectPlansPass(request);
}

TEST(Planner, StopsThroughItsWatch) {
    PlanRequest request = Request(Material::Copper, "1000");
    // A large size on a fine wire step makes the search long enough for the other thread to stop
    // it midway.
    request.wire_step_mm = 0.005;
    PlanWatch before;
    // Stop is set before the call, so the planner has to look at it even when no work has been
    // done.
    before.stop = true;
    const PlanResult refused = PlanChain(request, before);
    EXPECT_TRUE(refused.stopped);
    EXPECT_TRUE(refused.plans.empty());

    PlanWatch watch;
    std::thread stopper([&watch] {
        // Waiting for the first progress makes sure that the search is under way when stop is set;
        // setting it at once would only repeat the case above.
        while (watch.permille.load() == 0) {
            std::this_thread::yield();
        }
        watch.stop = true;
    });
    const PlanResult stopped = PlanChain(request, watch);
    // The thread holds a reference to watch, and destroying a thread that was not joined ends the
    // program. The join therefore comes before any expectation and before watch goes out of scope.
    stopper.join();
    EXPECT_TRUE(stopped.stopped);
    EXPECT_TRUE(stopped.plans.empty());
    // A stopped search must not report itself as finished.
    EXPECT_LT(watch.permille.load(), 1000);
}

TEST(Planner, ProgressGrowsToAThousand) {
    PlanWatch watch;
    std::vector<int> seen;
    std::atomic<bool> done{false};
    std::thread sampler([&] {
        while (!done.load()) {
            // Only the sampler touches the vector until it is joined, so the vector needs no lock;
            // the progress and the done flag are what the threads share.
            seen.push_back(watch.permille.load());
        }
    });
    const PlanResult result = PlanChain(Request(Material::Copper, "185"), watch);
    // Set once the planner has returned, so sampling covers the whole run. The list is read only
    // after the join.
    done = true;
    sampler.join();
    EXPECT_FALSE(result.stopped);
    EXPECT_FALSE(result.plans.empty());
    EXPECT_EQ(watch.permille.load(), 1000);
    // Repeated values are fine, as the sampler reads faster than the progress moves; a step back
    // is not.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

// The request itself is well formed, so the missing limit comes back as a reason with no plans and
// is not thrown as an invalid argument.
TEST(Planner, NeedsALimitOfTheMetal) {
    PlanRequest request = Request(Material::Aluminium, "4/0");
    request.settings.standard = Standard::AstmB496;
    const PlanResult result = PlanChain(request);
    EXPECT_TRUE(result.plans.empty());
    EXPECT_EQ(result.reason, "ASTM B496 holds no limit of the metal for aluminium");
}

// Each case breaks one rule of an otherwise valid request, so the message can come from that rule
// alone. The range messages quote the offending value, the band messages both ends.
TEST(Planner, RefusesRequestsOutOfRange) {
    struct Case {
        const char* name;
        void (*change)(PlanRequest&);
        const char* message;
    };
    const Case cases[] = {
        {"auto size", [](PlanRequest& r) { r.settings.nominal = "auto"; },
         "the planner needs a nominal size, not auto"},
        {"margin", [](PlanRequest& r) { r.margin_percent = 60; },
         "the margin must be from 0 to 50 %, not 60"},
        {"fill", [](PlanRequest& r) { r.fill_last = 0.995; },
         "a fill factor must be from 0.80 to 0.99, not 0.995"},
        {"six dies", [](PlanRequest& r) { r.layers = {1, 6, 12, 18, 24, 30, 36}; },
         "the layers need 6 dies; the calculation holds 5"},
        {"per die",
         [](PlanRequest& r) {
             // The default layers for copper 95 need two dies, so a list of one wire per die is
             // one short.
             r.wires = WireChoice::PerDie;
             r.wire_list_mm = {2.6};
         },
         "1 wire diameter for 2 dies"},
        {"decimals", [](PlanRequest& r) { r.wire_step_mm = 0.0005; },
         "a wire diameter or its step must be from 0.001 mm to 1000 mm with at most three "
         "decimals, not 0.0005"},
        {"empty range",
         [](PlanRequest& r) {
             r.wire_min_mm = 3;
             r.wire_max_mm = 2;
         },
         "the wire range 3-2 is empty"},
        {"bore list", [](PlanRequest& r) { r.bores_mm = {7.2501}; },
         "the bore list must be from 0.001 mm to 1000 mm with at most three decimals, not "
         "7.2501"},
        {"count", [](PlanRequest& r) { r.count = 6; }, "from 1 to 5 plans, not 6"},
        {"same wire",
         [](PlanRequest& r) {
             // Each setting is valid by itself; only together do they contradict each other.
             r.wires = WireChoice::PerDie;
             r.wire_list_mm = {2.6, 2.5};
             r.wire_sizes = WireSizes::One;
         },
         "one wire diameter for every die, but the fixed ones differ"},
        {"die wires",
         [](PlanRequest& r) {
             // The centre and the first layer share die 1, so the third entry belongs to die 2.
             // For the same reason the seven layers of the case above need six dies.
             r.layers = {1, 6, 1200};
         },
         "die 2 would join 1200 wires; a die takes at most 1000"},
        {"wide range",
         [](PlanRequest& r) {
             // The range would hold about 20000 diameters, twice the limit. Refusing it up front
             // bounds the work of the search.
             r.wire_min_mm = 0.001;
             r.wire_max_mm = 20;
             r.wire_step_mm = 0.001;
         },
         "the wire range 0.001-20 on a step of 0.001 mm offers more than 10000 diameters"},
        {"k", [](PlanRequest& r) { r.settings.k = 1.2; }, "k must be from 1.00 to 1.10, not 1.2"},
        {"fill band",
         [](PlanRequest& r) {
             // Both ends are accepted fills, so it is their order that fails. The coverage,
             // reduction and target bands have the same pair of cases, one for the range and one
             // for the order.
             r.fill = {0.92, 0.84};
         },
         "the fill band 0.92-0.84 is empty"},
        {"coverage range",
         [](PlanRequest& r) {
             r.coverage_percent = {90, 101};
         },
         "the coverage must be from 0 to 100 %, not 101"},
        {"coverage band",
         [](PlanRequest& r) {
             r.coverage_percent = {95, 90};
         },
         "the coverage band 95-90 % is empty"},
        {"reduction range",
         [](PlanRequest& r) {
             r.reduction_percent = {-1, 12};
         },
         "the reduction must be from 0 to 50 %, not -1"},
        {"reduction band",
         [](PlanRequest& r) {
             r.reduction_percent = {12, 1};
         },
         "the reduction band 12-1 % is empty"},
        {"target diameter",
         [](PlanRequest& r) {
             r.target_diameter = DiameterBand{0, 11.8};
         },
         "the target diameter must be a positive length in mm, not 0"},
        {"target not finite",
         [](PlanRequest& r) {
             // Infinity is greater than zero, so a test for a positive value alone would let it
             // through.
             r.target_diameter = DiameterBand{11.8, std::numeric_limits<double>::infinity()};
         },
         "the target diameter must be a positive length in mm, not inf"},
        {"target band",
         [](PlanRequest& r) {
             r.target_diameter = DiameterBand{12, 11.6};
         },
         "the target diameter 12-11.6 mm is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanRequest request = Request(Material::Copper, "95");
        c.change(request);
        // The same rules are asked twice: PlanRequestError reports them without planning, and
        // PlanChain enforces them by throwing.
        EXPECT_EQ(PlanRequestError(request), c.message);
        EXPECT_THROW(PlanChain(request), std::invalid_argument);
    }
    // The request all the cases start from is valid, so the errors above come from the changes.
    EXPECT_EQ(PlanRequestError(Request(Material::Copper, "95")), std::nullopt);
}

TEST(Planner, ReadsLayers) {
    EXPECT_EQ(ParseLayers("1+6+12"), (std::vector<int>{1, 6, 12}));
    // The centre need not be a single wire, and one number without a plus is a construction too.
    EXPECT_EQ(ParseLayers("3+9"), (std::vector<int>{3, 9}));
    EXPECT_EQ(ParseLayers("7"), (std::vector<int>{7}));
    // A text is refused as a whole when any part of it fails: "1+6a" does not become 1+6, and
    // spaces, signs, empty parts and a layer of zero wires are not skipped or repaired.
    for (const char* bad : {"", "1+", "+6", "1++6", "0+6", "1+6a", "1 + 6", "-1+6", "12345"}) {
        EXPECT_EQ(ParseLayers(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace conductor
