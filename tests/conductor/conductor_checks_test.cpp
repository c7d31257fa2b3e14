/*
 * Holds CheckConductor to figures worked out by hand, most of them for a single chain at a time.
 * Each test builds dies, either from a wanted metal area or from input texts passed through
 * ValidDies, sets the few settings it is about, and reads the conductor, the named checks, the
 * warnings and the verdict from one result. The named checks feed the verdict: a failed one fails
 * it, one that is not held leaves it to the others, and warnings do not touch it. Expected values
 * repeat the arithmetic in the comments, so a changed constant, table entry or default k shows up
 * here.
 */
#include "conductor/conductor_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/conductor/conductor_test_support.h"

namespace conductor {
namespace {

using testing_support::ChainOfArea;
using testing_support::FindCheck;
using testing_support::HasCheck;

// Leaves all other settings at their defaults, so the size is chosen automatically and k is 1.02.
Settings WithMaterial(Material material) {
    Settings settings;
    settings.material = material;
    return settings;
}

// 95 mm² of metal, k 1.02: copper 17.241·1.02/95 = 0.18511 Ω/km against 0.193 (margin 4.09 %),
// at least 17.241·1.02/0.193 = 91.12 mm², 95·8.89·1.02 = 861.4 kg/km; aluminium 0.30347
// against 0.320 (5.17 %), 95·2.703·1.02 = 261.9 kg/km.
TEST(ConductorChecks, WorkedValuesOf95SquareMillimetres) {
    const ChecksResult copper = CheckConductor(ChainOfArea(95), WithMaterial(Material::Copper));
    ASSERT_TRUE(copper.conductor);
    EXPECT_NEAR(copper.conductor->area_mm2, 95, 1e-9);
    EXPECT_NEAR(*copper.conductor->r20_ohm_per_km, 0.18511, 0.000005);
    EXPECT_EQ(copper.conductor->r20_max_ohm_per_km, 0.193);
    EXPECT_NEAR(*copper.conductor->resistance_margin_percent, 4.09, 0.005);
    EXPECT_NEAR(*copper.conductor->area_min_mm2, 91.12, 0.005);
    // The least area is written with a further digit here than above, 17.241·1.02/0.193 = 91.118,
    // because the tolerance is ten times finer. The spare metal is 3.882 mm², or about 35.2 kg/km.
    EXPECT_NEAR(*copper.conductor->spare_area_mm2, 95 - 91.118, 0.0005);
    EXPECT_NEAR(*copper.conductor->spare_mass_kg_per_km, (95 - 91.118) * 8.89 * 1.02, 0.005);
    EXPECT_NEAR(copper.conductor->mass_kg_per_km, 861.4, 0.05);
    EXPECT_EQ(copper.conductor->nominal_size, "95");
    // The size is reported twice: nominal_size as the text a user would choose and nominal as a
    // number, which under ASTM B496 is an area in mm² rather than the size's name.
    EXPECT_EQ(copper.conductor->nominal, 95);

    const ChecksResult aluminium =
        CheckConductor(ChainOfArea(95), WithMaterial(Material::Aluminium));
    EXPECT_NEAR(*aluminium.conductor->r20_ohm_per_km, 0.30347, 0.000005);
    EXPECT_EQ(aluminium.conductor->r20_max_ohm_per_km, 0.320);
    EXPECT_NEAR(*aluminium.conductor->resistance_margin_percent, 5.17, 0.005);
    EXPECT_NEAR(aluminium.conductor->mass_kg_per_km, 261.9, 0.05);
    EXPECT_EQ(aluminium.conductor->nominal_size, "95");
}

// Metal-coated copper: ρ20 = 17.241·0.195/0.193 at 95 mm², so R20 = 0.18703 against 0.195.
TEST(ConductorChecks, CoatedCopperScalesTheResistivityByTheTable) {
    const ChecksResult coated =
        CheckConductor(ChainOfArea(95), WithMaterial(Material::CopperCoated));
    EXPECT_NEAR(*coated.conductor->r20_ohm_per_km, 17.241 * 0.195 / 0.193 * 1.02 / 95, 1e-12);
    EXPECT_EQ(coated.conductor->r20_max_ohm_per_km, 0.195);
    EXPECT_EQ(coated.conductor->nominal_size, "95");
    // The 0.195 that scales the resistivity is also the limit it is divided by, so it cancels.
    // Coated copper therefore needs the same 91.12 mm² as plain copper for this size.
    EXPECT_NEAR(*coated.conductor->area_min_mm2, 17.241 / 0.193 * 1.02, 1e-9);
    EXPECT_NEAR(coated.conductor->mass_kg_per_km, 861.4, 0.05);
    // The copper wire counts: 15 for compacted 95 mm².
    EXPECT_EQ(coated.conductor->min_wires, Count(15));
}

// 0.1900 Ω/km at 30 °C on copper: k_t = 254.5/264.5 = 0.96219, R20 = 0.18282 against 0.193;
// the metal it implies is 17.241·1.02/0.18282 = 96.19 mm², 1.3 % more than the model's 95.
TEST(ConductorChecks, MeasuredResistance) {
    Settings settings;
    // The resistance as measured in Ω/km, then the temperature in °C at which it was measured.
    settings.measured = MeasuredResistance{0.1900, 30};
    const ChecksResult result = CheckConductor(ChainOfArea(95), settings);
    const ConductorResult& conductor = *result.conductor;
    EXPECT_NEAR(*conductor.r20_measured_ohm_per_km, 0.18282, 0.000005);
    const double implied = 17.241 * 1.02 / (254.5 / 264.5 * 0.19);
    EXPECT_NEAR(*conductor.area_measured_mm2, implied, 1e-9);
    // Comes out negative here, 95/96.19 − 1 = −1.24 %: the measurement implies more metal than the
    // model has, so there was no elongation beyond it.
    EXPECT_NEAR(*conductor.elongation_beyond_model_percent, (95 / implied - 1) * 100, 1e-9);
    const Check& measured = FindCheck(result, "measured resistance");
    EXPECT_EQ(measured.result, CheckResult::Pass);
    EXPECT_EQ(measured.limit, 0.193);
    // The wider tolerance allows for the rounded 0.18282: half a unit in its last digit is already
    // 0.0026 % of the limit. The margin is about 5.27 %.
    EXPECT_NEAR(*measured.margin_percent, (0.193 - 0.18282) / 0.193 * 100, 0.003);

    // Aluminium converts with 248/(228 + t); a measurement above the limit fails the verdict.
    settings.material = Material::Aluminium;
    settings.measured = MeasuredResistance{0.340, 30};
    const ChecksResult high = CheckConductor(ChainOfArea(95), settings);
    // 248/258·0.340 = 0.3268 Ω/km, above the 0.320 allowed, while the calculated 0.3035 stays
    // below it. The two resistance checks thus disagree, and the measured one alone is enough to
    // fail the verdict.
    EXPECT_NEAR(*high.conductor->r20_measured_ohm_per_km, 248.0 / 258 * 0.340, 1e-12);
    EXPECT_EQ(FindCheck(high, "measured resistance").result, CheckResult::Fail);
    EXPECT_EQ(FindCheck(high, "resistance").result, CheckResult::Pass);
    EXPECT_EQ(high.verdict, CheckResult::Fail);

    // Without a measurement the check is left out of the list altogether, rather than listed as
    // not held.
    EXPECT_FALSE(HasCheck(CheckConductor(ChainOfArea(95), Settings{}), "measured resistance"));
}

// The README's example. Die 1: 7 wires of 2.60 mm, 37.165 mm², into a bore of 7.25 mm
// (41.282 mm²): CR 0.90026, strand 3·2.6 = 7.8 mm closed to 7.25 mm, 7.05 % less diameter.
// Die 2: 12 wires of 2.50 mm (58.905 mm²) join: 96.070 mm² into 11.53 mm (104.412 mm²), CR
// 0.92011; the layer lies on 7.25 + 2.5 = 9.75 mm, asin(2.5/9.75) = 0.25931, π/0.25931 = 12.12
// so 12 fit, covering 12·0.25931/π = 99.05 %; the strand 7.25 + 2·2.5 = 12.25 mm closes to
// 11.53 mm (5.88 %). R20 = 17.241·1.02/96.070 = 0.18305 Ω/km, so Auto takes 95 mm²
// (0.193; 120 mm² allows 0.153), margin 5.15 %; 19 wires against 15 for compacted 95 mm².
TEST(ConductorChecks, TheWorkedExampleOfTheReadme) {
    // Only two of the five dies are filled in. ValidDies ends the chain at the first one left
    // empty, so two dies reach the checks.
    core::ChainInputs inputs{};
    inputs[0] = {"7.25", "2.60", "7"};
    inputs[1] = {"11.53", "2.50", "12"};
    const ChecksResult result = CheckConductor(ValidDies(inputs), Settings{});
    ASSERT_EQ(result.dies.size(), 2u);
    const DieResult& die1 = result.dies[0];
    EXPECT_EQ(die1.wires_joining, 7);
    EXPECT_NEAR(die1.area_in_mm2, 37.165, 0.0005);
    EXPECT_NEAR(die1.bore_area_mm2, 41.282, 0.0005);
    EXPECT_NEAR(die1.cr, 0.90026, 0.000005);
    // The inputs are stored as floats and widened, so 2.60 is not exactly 2.6 and three of them
    // miss 7.8 by about 3e-7. A tolerance as tight as 1e-9 would fail.
    EXPECT_NEAR(*die1.strand_diameter_in_mm, 7.8, 1e-6);
    EXPECT_NEAR(*die1.diameter_reduction_percent, 7.05, 0.005);
    EXPECT_FALSE(die1.layer_max_wires);
    EXPECT_FALSE(die1.layer_coverage_percent);

    const DieResult& die2 = result.dies[1];
    EXPECT_EQ(die2.wires_total, 19);
    EXPECT_NEAR(die2.area_in_mm2, 96.070, 0.0005);
    EXPECT_NEAR(die2.cr, 0.92011, 0.000005);
    EXPECT_NEAR(die2.fill_percent, 92.011, 0.0005);
    // Compared exactly, because with a CR below 1 the bore draws nothing and the metal leaving is
    // the metal entering.
    EXPECT_EQ(die2.pass_elongation_percent, 0);
    EXPECT_EQ(die2.cumulative_elongation_percent, 0);
    EXPECT_EQ(die2.layer_max_wires, 12);
    EXPECT_NEAR(*die2.layer_coverage_percent, 99.05, 0.005);
    EXPECT_NEAR(*die2.strand_diameter_in_mm, 12.25, 1e-6);
    EXPECT_NEAR(*die2.diameter_reduction_percent, 5.88, 0.005);

    const ConductorResult& conductor = *result.conductor;
    EXPECT_EQ(conductor.construction, "1+6+12");
    EXPECT_EQ(conductor.wires, 19);
    EXPECT_TRUE(conductor.compacted);
    EXPECT_NEAR(*conductor.diameter_mm, 11.53, 1e-6);
    EXPECT_NEAR(*conductor.fill_percent, 92.011, 0.0005);
    EXPECT_NEAR(*conductor.r20_ohm_per_km, 0.18305, 0.000005);
    EXPECT_EQ(conductor.nominal_size, "95");
    EXPECT_NEAR(*conductor.resistance_margin_percent, 5.15, 0.005);
    EXPECT_EQ(conductor.min_wires, Count(15));

    // This is the only warning expected. The finished 11.53 mm lies inside the 11.0 to 12.0 mm of
    // Annex C for 95 mm², so no diameter warning joins it.
    EXPECT_EQ(result.warnings, std::vector<std::string>{
                                   "die 2: the layer covers 99.05 % of its core; with a lay of 8 "
                                   "to 10 times the diameter it may not close"});
    EXPECT_EQ(FindCheck(result, "layer fit").result, CheckResult::Pass);
    EXPECT_EQ(FindCheck(result, "wire count").value, 19);
    EXPECT_EQ(FindCheck(result, "wire count").limit, 15);
    // The area check belongs to the other standard and is missing here, unlike under ASTM B496,
    // where the resistance check stays listed as not held.
    EXPECT_FALSE(HasCheck(result, "area (ASTM B496)"));
    EXPECT_EQ(result.verdict, CheckResult::Pass);
}

// A metal area and the size Auto should find for it; the chain itself is made from the area.
struct AutoSizeCase {
    const char* what;
    Material material;
    double area_mm2;
    const char* size;  // nullptr: no size is met
};

// The largest size whose maximum the resistance stays under, tried just either side of where
// a size begins: copper needs 17.241·1.02/R_max, aluminium 28.264·1.02/R_max.
TEST(ConductorChecks, AutoSizeAtTheEdgesOfTheTable) {
    // Resistivity times k. Divided by a size's largest resistance it gives the least metal for
    // that size: 17.586/36.0 = 0.4885 mm² is enough for copper 0.5 mm², less than the name
    // suggests. The factors 1.0001 and 0.9999 below step one part in ten thousand to either side
    // of such an edge.
    const double copper = 17.241 * 1.02;
    const double aluminium = 28.264 * 1.02;
    // The coated copper rows use the plain copper edge of 36.0, because the scaled resistivity and
    // the coated limit cancel. The row of 2500 mm² has no larger size to go to and stays at the
    // last one.
    const AutoSizeCase cases[] = {
        {"copper just enough for 0.5", Material::Copper, copper / 36.0 * 1.0001, "0.5"},
        {"copper just short of 0.5", Material::Copper, copper / 36.0 * 0.9999, nullptr},
        {"copper just short of 0.75", Material::Copper, copper / 24.5 * 0.9999, "0.5"},
        {"copper just enough for 1000", Material::Copper, copper / 0.0176 * 1.0001, "1000"},
        {"copper just short of 1000", Material::Copper, copper / 0.0176 * 0.9999, "800"},
        {"copper far beyond the table", Material::Copper, 2500, "1000"},
        {"coated copper just enough for 0.5", Material::CopperCoated, copper / 36.0 * 1.0001,
         "0.5"},
        {"coated copper just short of 0.5", Material::CopperCoated, copper / 36.0 * 0.9999,
         nullptr},
        {"aluminium just enough for 10", Material::Aluminium, aluminium / 3.08 * 1.0001, "10"},
        {"aluminium just short of 10", Material::Aluminium, aluminium / 3.08 * 0.9999, nullptr},
        {"aluminium just enough for 1000", Material::Aluminium, aluminium / 0.0291 * 1.0001,
         "1000"},
    };
    for (const AutoSizeCase& test : cases) {
        SCOPED_TRACE(test.what);
        const ChecksResult result =
            CheckConductor(ChainOfArea(test.area_mm2), WithMaterial(test.material));
        const ConductorResult& conductor = *result.conductor;
        const Check& resistance = FindCheck(result, "resistance");
        const bool noSize = test.size == nullptr;
        EXPECT_EQ(noSize, !conductor.nominal_size);
        EXPECT_EQ(noSize, !conductor.nominal);
        const std::vector<std::string>& warnings = result.warnings;
        // Searched for rather than compared with the whole list, since other warnings may stand
        // beside it. Comparing with noSize checks both directions: it must appear when no size is
        // met and be absent otherwise.
        EXPECT_EQ(noSize, std::find(warnings.begin(), warnings.end(),
                                    "less metal than the smallest size needs") != warnings.end());
        if (noSize) {
            // Checked against the smallest size, which it fails.
            EXPECT_EQ(resistance.result, CheckResult::Fail);
            EXPECT_LT(*conductor.spare_area_mm2, 0);
            EXPECT_EQ(result.verdict, CheckResult::Fail);
        } else {
            // The verdict is left open in this branch because the wire count weighs on it as well,
            // and the large sizes ask for more wires than this chain has.
            EXPECT_EQ(conductor.nominal_size, test.size);
            EXPECT_EQ(resistance.result, CheckResult::Pass);
            EXPECT_GE(*conductor.spare_area_mm2, 0);
        }
    }
}

// A chosen size is checked as chosen, even where Auto would take another.
TEST(ConductorChecks, ChosenSizeIsChecked) {
    // 100 mm² of copper has 0.1759 Ω/km, which meets the 0.193 of 95 mm² but not the 0.153 of 120
    // mm². The chosen size needs 114.94 mm², so the spare area is −14.94 mm².
    Settings settings;
    settings.nominal = "120";
    const ChecksResult result = CheckConductor(ChainOfArea(100), settings);
    EXPECT_EQ(result.conductor->nominal_size, "120");
    EXPECT_EQ(result.conductor->nominal, 120);
    EXPECT_EQ(FindCheck(result, "resistance").result, CheckResult::Fail);
    EXPECT_LT(*FindCheck(result, "resistance").margin_percent, 0);
    EXPECT_EQ(FindCheck(result, "resistance").limit, 0.153);
    EXPECT_NEAR(*result.conductor->spare_area_mm2, 100 - 17.241 * 1.02 / 0.153, 1e-9);
    EXPECT_EQ(result.verdict, CheckResult::Fail);
    // The metal fills its bore completely, so the diameter is √(4·100/π) = 11.28 mm. The shortfall
    // in metal brings no warning of its own here; that one is for chains below the smallest size.
    EXPECT_EQ(result.warnings,
              std::vector<std::string>{"the diameter 11.28 mm is below the 12.3 to "
                                       "13.5 mm that IEC 60228 Annex C gives for "
                                       "120 mm² compacted"});
}

// An empty limit together with a failed result stands for a construction the standard does not
// have, which is different from a count that is not held.
struct WireCountCase {
    const char* what;
    const char* size;
    Material material;
    Compaction compaction;
    CheckResult result;
    std::optional<double> limit;
};

// A count the table does not hold decides nothing; "-" (no such construction) fails. The
// chain has 19 wires.
TEST(ConductorChecks, WireCountCells) {
    const WireCountCase cases[] = {
        {"held and met", "95", Material::Copper, Compaction::Compacted, CheckResult::Pass, 15},
        {"held and not met", "120", Material::Copper, Compaction::Circular, CheckResult::Fail, 37},
        {"compacted copper at 300 mm² is held", "300", Material::Copper, Compaction::Compacted,
         CheckResult::Fail, 34},
        {"compacted aluminium at 300 mm² its own", "300", Material::Aluminium,
         Compaction::Compacted, CheckResult::Fail, 30},
        {"compacted copper at 1000 mm² is held", "1000", Material::Copper, Compaction::Compacted,
         CheckResult::Fail, 53},
        {"compacted aluminium at 400 mm² is held", "400", Material::Aluminium,
         Compaction::Compacted, CheckResult::Fail, 53},
        {"no compacted conductor of 6 mm²", "6", Material::Copper, Compaction::Compacted,
         CheckResult::Fail, std::nullopt},
        {"a circular one of 6 mm²", "6", Material::Copper, Compaction::Circular, CheckResult::Pass,
         7},
        {"coated copper takes the copper counts", "120", Material::CopperCoated,
         Compaction::Compacted, CheckResult::Pass, 18},
        {"aluminium its own", "120", Material::Aluminium, Compaction::Compacted, CheckResult::Pass,
         15},
    };
    for (const WireCountCase& test : cases) {
        SCOPED_TRACE(test.what);
        Settings settings;
        settings.nominal = test.size;
        settings.material = test.material;
        settings.compaction = test.compaction;
        // 1500 mm² is more metal than even copper of 1000 mm² needs (17.586/0.0176 = 999.2), so
        // the resistance is met at the sizes tried and the rows differ only in the count.
        const ChecksResult result = CheckConductor(ChainOfArea(1500), settings);
        const Check& count = FindCheck(result, "wire count");
        EXPECT_EQ(count.result, test.result);
        EXPECT_EQ(count.value, 19);
        EXPECT_EQ(count.limit, test.limit);
        // A chosen compaction overrides what the chain looks like: the same dies count as
        // compacted in one row and as circular in another.
        EXPECT_EQ(result.conductor->compacted, test.compaction == Compaction::Compacted);
    }
}

// With the count not held (ASTM B496 holds none) the verdict rests on the other checks, passing
// or failing with them.
TEST(ConductorChecks, NotHeldNeverDecides) {
    Settings settings;
    settings.standard = Standard::AstmB496;
    settings.compaction = Compaction::Compacted;
    const ChecksResult passes = CheckConductor(ChainOfArea(300), settings);
    // 600 kcmil is 304.02 mm², and 98 % of it is 297.94, so 300 mm² passes. The 800 kcmil chosen
    // further down asks for 397.26 mm² and fails on area alone.
    EXPECT_EQ(passes.conductor->nominal_size, "600kcmil");
    EXPECT_EQ(FindCheck(passes, "wire count").result, CheckResult::NotHeld);
    // A count the table lacks is reported as a value of its own, not as zero or as a missing
    // construction.
    EXPECT_EQ(passes.conductor->min_wires, kNotHeld);
    EXPECT_EQ(passes.verdict, CheckResult::Pass);

    settings.nominal = "800kcmil";
    const ChecksResult fails = CheckConductor(ChainOfArea(300), settings);
    EXPECT_EQ(FindCheck(fails, "wire count").result, CheckResult::NotHeld);
    EXPECT_EQ(fails.verdict, CheckResult::Fail);
}

// 1+6+12+18+24 wires of D/7 closed onto a bore of 400 mm²: Auto finds it compacted and of
// 400 mm², whose compacted copper conductor needs 53 wires.
TEST(ConductorChecks, SixtyOneWiresMeetTheCompactedCountOfFourHundred) {
    // The bore is 22.57 mm and each wire 3.224 mm. The 61 wires bring 61/49·400 = 498 mm², a CR of
    // 1.24, so the die draws them down until exactly 400 mm² leaves. That is what makes the
    // expected size independent of the wires' own area.
    const double bore = std::sqrt(4 * 400 / std::numbers::pi);
    const ChecksResult result = CheckConductor(std::vector<Die>{{bore, bore / 7, 61}}, Settings{});
    EXPECT_EQ(result.conductor->nominal_size, "400");
    EXPECT_TRUE(result.conductor->compacted);
    const Check& count = FindCheck(result, "wire count");
    EXPECT_EQ(count.value, 61);
    EXPECT_EQ(count.limit, 53);
    EXPECT_EQ(count.result, CheckResult::Pass);
    EXPECT_EQ(result.verdict, CheckResult::Pass);
}

// Compact round copper passes at 98 % of the nominal area; the standard's resistances and wire
// counts are not held.
TEST(ConductorChecks, AstmAreaCheck) {
    Settings settings;
    settings.standard = Standard::AstmB496;
    const double fourOught = 107.219;
    // The factor 1.001 puts the metal 0.1 % above the 98 % limit, at 105.18 mm² against 105.07,
    // and that is the margin expected below.
    const ChecksResult result = CheckConductor(ChainOfArea(0.98 * fourOught * 1.001), settings);
    EXPECT_EQ(result.conductor->nominal_size, "4/0");
    EXPECT_NEAR(*result.conductor->nominal, fourOught, 0.0005);
    const Check& area = FindCheck(result, "area (ASTM B496)");
    EXPECT_EQ(area.result, CheckResult::Pass);
    EXPECT_NEAR(*area.limit, 0.98 * fourOught, 0.0005);
    EXPECT_NEAR(*area.margin_percent, 0.1, 0.001);
    EXPECT_EQ(FindCheck(result, "resistance").result, CheckResult::NotHeld);
    EXPECT_EQ(FindCheck(result, "wire count").result, CheckResult::NotHeld);
    // With no largest resistance to compare against, the limit is empty, yet the conductor's own
    // resistance is still calculated.
    EXPECT_FALSE(result.conductor->r20_max_ohm_per_km);
    EXPECT_TRUE(result.conductor->r20_ohm_per_km);
    // The least area has another source here: 98 % of the nominal area instead of the metal a
    // resistance limit asks for.
    EXPECT_NEAR(*result.conductor->area_min_mm2, 0.98 * fourOught, 0.0005);
    EXPECT_EQ(result.verdict, CheckResult::Pass);

    // The same metal against the next larger nominal area: 250 kcmil is 126.677 mm² and asks for
    // 124.14.
    settings.nominal = "250kcmil";
    const ChecksResult small = CheckConductor(ChainOfArea(0.98 * fourOught * 1.001), settings);
    EXPECT_EQ(FindCheck(small, "area (ASTM B496)").result, CheckResult::Fail);
    EXPECT_EQ(small.verdict, CheckResult::Fail);

    // The settings are reused, so the size has to go back to "auto" before the automatic choice
    // can be tried again.
    settings.nominal = "auto";
    // The 98 % allowance does not rescue it: 0.98·8.367 = 8.20 mm² is still more than 8.0, so no
    // size is met and the area check fails instead of being not held.
    const ChecksResult none = CheckConductor(ChainOfArea(8.0), settings);  // 8 AWG is 8.367
    EXPECT_FALSE(none.conductor->nominal);
    EXPECT_EQ(FindCheck(none, "area (ASTM B496)").result, CheckResult::Fail);
    EXPECT_EQ(none.warnings.back(), "less metal than the smallest size needs");
}

// ASTM B496 covers plain copper only: with another metal its area check is not held either, and
// the verdict rests on the layer fit. One die lays no layer, so nothing decides: "not held".
TEST(ConductorChecks, AstmWithAnotherMetalRestsOnTheLayerFit) {
    // The expected layer fit also serves as the expected verdict, since it is the only check left
    // that could decide. The two-die chain has the dies of the worked example above.
    const struct {
        const char* name;
        std::vector<Die> dies;
        CheckResult layerFit;
        std::size_t warnings;  // the second layer covers 99 % of its core
    } chains[] = {
        {"one die", ChainOfArea(50), CheckResult::NotHeld, 0},
        {"two dies", {{7.25, 2.60, 7}, {11.53, 2.50, 12}}, CheckResult::Pass, 1},
    };
    for (const auto& chain : chains) {
        for (const Material material : {Material::Aluminium, Material::CopperCoated}) {
            // Run with an automatic and with a chosen size, because choosing one must not bring
            // the area check into force for these metals.
            for (const char* nominal : {"auto", "4/0"}) {
                SCOPED_TRACE(std::string(chain.name) + ", " + std::string(KeyOf(material)) + ", " +
                             nominal);
                Settings settings;
                settings.standard = Standard::AstmB496;
                settings.material = material;
                settings.nominal = nominal;
                const ChecksResult result = CheckConductor(chain.dies, settings);
                EXPECT_EQ(FindCheck(result, "area (ASTM B496)").result, CheckResult::NotHeld);
                EXPECT_EQ(FindCheck(result, "resistance").result, CheckResult::NotHeld);
                EXPECT_EQ(FindCheck(result, "layer fit").result, chain.layerFit);
                EXPECT_EQ(result.verdict, chain.layerFit);
                EXPECT_EQ(result.warnings.size(), chain.warnings);
            }
        }
    }
}

// Die 1 fills 90.03 % and loses 7.05 % of its diameter, die 2 fills 92.01 % and loses 5.88 %.
TEST(ConductorChecks, PlantLimitsWarnPerDie) {
    core::ChainInputs inputs{};
    inputs[0] = {"7.25", "2.60", "7"};
    inputs[1] = {"11.53", "2.50", "12"};
    Settings settings;
    // The least and the largest fill are fractions, while the largest diameter reduction is a
    // percentage. The fills are picked so that die 1 falls below 91 % and die 2 just exceeds 92 %;
    // die 2's reduction of 5.88 % stays under 6, so it draws no warning.
    settings.limits = {0.91, 0.92, 6};
    const ChecksResult result = CheckConductor(ValidDies(inputs), settings);
    // The order is part of the expectation: die by die, and within die 2 the layer coverage before
    // the fill.
    EXPECT_EQ(result.warnings,
              (std::vector<std::string>{
                  "die 1: the fill of 90.03 % is below the plant's least of 91 %",
                  "die 1: the diameter reduction of 7.05 % is above the plant's largest of 6 %",
                  "die 2: the layer covers 99.05 % of its core; with a lay of 8 to 10 times the "
                  "diameter it may not close",
                  "die 2: the fill of 92.01 % is above the plant's largest of 92 %",
              }));
    EXPECT_EQ(result.verdict, CheckResult::Pass);  // warnings decide nothing

    // Both dies lie within these wider limits, so the one warning left is that of die 2's nearly
    // closed layer.
    settings.limits = {0.88, 0.96, 12};
    EXPECT_EQ(CheckConductor(ValidDies(inputs), settings).warnings.size(), 1u);
}

TEST(ConductorChecks, NoValidDie) {
    // An empty chain is an accepted input and does not throw. Nothing has been checked, so the
    // verdict must be not held rather than a pass, and the conductor is absent rather than filled
    // with zeros.
    const ChecksResult result = CheckConductor({}, Settings{});
    EXPECT_TRUE(result.dies.empty());
    EXPECT_TRUE(result.layers.empty());
    EXPECT_FALSE(result.conductor);
    EXPECT_TRUE(result.checks.empty());
    EXPECT_EQ(result.warnings, std::vector<std::string>{"no valid die"});
    EXPECT_EQ(result.verdict, CheckResult::NotHeld);
}

TEST(ConductorChecks, RefusesSettingsOutOfRange) {
    Settings settings;
    settings.k = 1.2;
    // The inner handler looks at the message and throws the exception on, because EXPECT_THROW has
    // to see it leave the block. If nothing is thrown, the handler is skipped and the outer macro
    // reports the failure.
    EXPECT_THROW(
        {
            try {
                CheckConductor(ChainOfArea(95), settings);
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "k must be from 1.00 to 1.10, not 1.2");
                throw;
            }
        },
        std::invalid_argument);
}

// The stranding factor weighs on resistance and mass alike; the result keeps the settings.
TEST(ConductorChecks, StrandingFactorAndSettingsUsed) {
    Settings settings;
    settings.k = 1.05;
    settings.description = "95 mm² Cu";
    const ChecksResult result = CheckConductor(ChainOfArea(95), settings);
    // k multiplies both values: 17.241·1.05/95 = 0.19056 Ω/km and 95·8.89·1.05 = 886.8 kg/km. The
    // metal area itself does not change with it.
    EXPECT_NEAR(*result.conductor->r20_ohm_per_km, 17.241 * 1.05 / 95, 1e-12);
    EXPECT_NEAR(result.conductor->mass_kg_per_km, 95 * 8.89 * 1.05, 1e-9);
    EXPECT_EQ(result.settings.k, 1.05);
    EXPECT_EQ(result.settings.description, "95 mm² Cu");
}

}  // namespace
}  // namespace conductor
