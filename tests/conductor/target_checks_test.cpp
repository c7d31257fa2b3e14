// The checks of a conductor against its target: the diameter against a band, the mass against
// a reference within its tolerance, and neither held without a target.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "conductor/conductor_checks.h"
#include "conductor/settings.h"
#include "conductor_test_support.h"

namespace {

namespace cc = conductor;
using cc::CheckResult;
using cc::testing_support::ChainOfArea;
using cc::testing_support::FindCheck;

// The worked 95 mm² copper chain: 11.53 mm, 96.070 mm², 871.14 kg/km.
const std::vector<cc::Die> kWorked = {{7.25F, 2.60F, 7}, {11.53F, 2.50F, 12}};

struct DiameterCase {
    const char* name;
    std::optional<cc::DiameterBand> band;
    CheckResult result;
    double margin_percent;  // to the nearer edge, of the band's middle; NaN when not held
    double limit_mm;
};

// The worked chain's diameter is the float 11.53.
const double kWorkedDiameter = static_cast<double>(11.53F);

const DiameterCase kDiameterCases[] = {
    {"below the band", cc::DiameterBand{11.6, 12.0}, CheckResult::Fail,
     (kWorkedDiameter - 11.6) / 11.8 * 100, 11.6},
    {"inside, nearer the low edge", cc::DiameterBand{11.5, 12.0}, CheckResult::Pass,
     (kWorkedDiameter - 11.5) / 11.75 * 100, 11.5},
    {"inside, nearer the high edge", cc::DiameterBand{11.0, 11.6}, CheckResult::Pass,
     (11.6 - kWorkedDiameter) / 11.3 * 100, 11.6},
    {"above the band", cc::DiameterBand{11.0, 11.5}, CheckResult::Fail,
     (11.5 - kWorkedDiameter) / 11.25 * 100, 11.5},
    {"on the low edge", cc::DiameterBand{kWorkedDiameter, 12.0}, CheckResult::Pass, 0,
     kWorkedDiameter},
    {"on the high edge", cc::DiameterBand{11.0, kWorkedDiameter}, CheckResult::Pass, 0,
     kWorkedDiameter},
    {"a single value it misses", cc::DiameterBand{11.5, 11.5}, CheckResult::Fail,
     (11.5 - kWorkedDiameter) / 11.5 * 100, 11.5},
    {"a single value it meets", cc::DiameterBand{kWorkedDiameter, kWorkedDiameter},
     CheckResult::Pass, 0, kWorkedDiameter},
    {"no target", std::nullopt, CheckResult::NotHeld, NAN, NAN},
};

TEST(TargetChecks, TheDiameterAgainstABand) {
    for (const DiameterCase& test : kDiameterCases) {
        SCOPED_TRACE(test.name);
        cc::Settings settings;
        settings.target.diameter = test.band;
        const cc::ChecksResult result = cc::CheckConductor(kWorked, settings);
        const cc::Check& check = FindCheck(result, cc::kDiameterTargetCheck);
        EXPECT_EQ(check.result, test.result);
        ASSERT_TRUE(check.value);
        EXPECT_DOUBLE_EQ(*check.value, kWorkedDiameter);
        if (std::isnan(test.margin_percent)) {
            EXPECT_FALSE(check.margin_percent);
            EXPECT_FALSE(check.limit);
            EXPECT_FALSE(result.conductor->diameter_deviation_percent);
            continue;
        }
        ASSERT_TRUE(check.margin_percent && check.limit);
        EXPECT_NEAR(*check.margin_percent, test.margin_percent, 1e-9);
        EXPECT_DOUBLE_EQ(*check.limit, test.limit_mm);
        const double middle = test.band->Middle();
        EXPECT_NEAR(*result.conductor->diameter_deviation_percent,
                    (kWorkedDiameter / middle - 1) * 100, 1e-9);
        EXPECT_NEAR(*result.conductor->diameter_deviation_mm, kWorkedDiameter - middle, 1e-12);
    }
}

// A bore is kept as a 32-bit float, so the diameter of a bore typed as 11.8 is 11.8000002: it
// stands on a band typed as 11.8, and a thousandth outside an edge is still outside.
TEST(TargetChecks, TheTypedBoreStandsOnTheBandItsTextNames) {
    const struct {
        float bore;
        cc::DiameterBand band;
        CheckResult result;
    } cases[] = {
        {11.8F, {11.8, 11.8}, CheckResult::Pass},   {11.8F, {11.6, 11.8}, CheckResult::Pass},
        {11.6F, {11.6, 12.0}, CheckResult::Pass},   {11.53F, {11.53, 11.53}, CheckResult::Pass},
        {11.801F, {11.8, 11.8}, CheckResult::Fail}, {11.799F, {11.8, 11.8}, CheckResult::Fail},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.bore) + " in " + std::to_string(test.band.min_mm) + "-" +
                     std::to_string(test.band.max_mm));
        cc::Settings settings;
        settings.target.diameter = test.band;
        const std::vector<cc::Die> dies = {{7.25F, 2.60F, 7}, {test.bore, 2.50F, 12}};
        const cc::ChecksResult result = cc::CheckConductor(dies, settings);
        const cc::Check& check = FindCheck(result, cc::kDiameterTargetCheck);
        EXPECT_EQ(check.result, test.result);
        if (test.result == CheckResult::Pass) {
            EXPECT_GE(*check.margin_percent, 0);
        }
    }
}

struct MassCase {
    const char* name;
    std::optional<cc::ReferenceMass> reference;
    CheckResult result;
};

// ChainOfArea(95): 95 mm² of copper at 8.89 g/cm³ and k 1.02 weigh 861.441 kg/km.
const MassCase kMassCases[] = {
    {"exactly the reference", cc::ReferenceMass{861.441, 3}, CheckResult::Pass},
    {"2.2 % above, within 3 %", cc::ReferenceMass{843, 3}, CheckResult::Pass},
    {"2.2 % above, outside 2 %", cc::ReferenceMass{843, 2}, CheckResult::Fail},
    {"below, within 5 %", cc::ReferenceMass{890, 5}, CheckResult::Pass},
    {"below, outside the default 3 %", cc::ReferenceMass{890}, CheckResult::Fail},
    {"no target", std::nullopt, CheckResult::NotHeld},
};

TEST(TargetChecks, TheMassAgainstTheReferenceWithinItsTolerance) {
    for (const MassCase& test : kMassCases) {
        SCOPED_TRACE(test.name);
        cc::Settings settings;
        settings.target.mass = test.reference;
        const cc::ChecksResult result = cc::CheckConductor(ChainOfArea(95), settings);
        const cc::ConductorResult& made = *result.conductor;
        const cc::Check& check = FindCheck(result, cc::kMassTargetCheck);
        EXPECT_EQ(check.result, test.result);
        EXPECT_DOUBLE_EQ(*check.value, made.mass_kg_per_km);
        if (!test.reference) {
            EXPECT_FALSE(check.margin_percent);
            EXPECT_FALSE(made.mass_deviation_percent);
            EXPECT_FALSE(made.target_mass_kg_per_km);
            continue;
        }
        const double deviation = (made.mass_kg_per_km / test.reference->kg_per_km - 1) * 100;
        EXPECT_NEAR(*made.mass_deviation_percent, deviation, 1e-9);
        EXPECT_NEAR(*check.margin_percent, test.reference->tolerance_percent - std::abs(deviation),
                    1e-9);
    }
}

// Without a target both checks are shown and decide nothing; with one they decide the verdict.
TEST(TargetChecks, DecideTheVerdictOnlyWithATarget) {
    cc::Settings settings;
    settings.nominal = "95";
    EXPECT_EQ(cc::CheckConductor(kWorked, settings).verdict, CheckResult::Pass);
    settings.target.diameter = cc::DiameterBand{11.6, 12.0};
    EXPECT_EQ(cc::CheckConductor(kWorked, settings).verdict, CheckResult::Fail);
    settings.target.diameter = cc::DiameterBand{11.5, 11.6};
    settings.target.mass = cc::ReferenceMass{871, 1};
    EXPECT_EQ(cc::CheckConductor(kWorked, settings).verdict, CheckResult::Pass);
}

// The window holds a typed bore as the float of its text: the same text typed as the target, or
// as an edge of it, is met (11.8 and 37.6 are held a little above and below their values).
TEST(TargetChecks, ATypedDiameterMeetsTheSameTypedTarget) {
    const std::pair<float, double> held[] = {{11.8F, 11.8}, {37.6F, 37.6}, {18.73F, 18.73}};
    for (const auto& [bore, typed] : held) {
        SCOPED_TRACE(typed);
        cc::Settings settings;
        for (const cc::DiameterBand band :
             {cc::DiameterBand{typed, typed}, cc::DiameterBand{typed - 1, typed},
              cc::DiameterBand{typed, typed + 1}}) {
            settings.target.diameter = band;
            const cc::ChecksResult result = cc::CheckConductor(
                std::vector<cc::Die>{{bore * 0.62F, bore * 0.23F, 7}, {bore, bore * 0.2F, 12}},
                settings);
            const cc::Check& check = FindCheck(result, cc::kDiameterTargetCheck);
            EXPECT_EQ(check.result, CheckResult::Pass) << band.min_mm << "-" << band.max_mm;
            EXPECT_GE(*check.margin_percent, 0);
        }
    }
}

// A layer that is not closed gives no diameter to check.
TEST(TargetChecks, NoDiameterIsNotHeldAgainstTheBand) {
    cc::Settings settings;
    settings.target.diameter = cc::DiameterBand{11.6, 12.0};
    const cc::ChecksResult result =
        cc::CheckConductor(std::vector<cc::Die>{{6.5F, 2.5F, 7}, {11.5F, 2.5F, 12}}, settings);
    EXPECT_EQ(FindCheck(result, cc::kDiameterTargetCheck).result, CheckResult::NotHeld);
    EXPECT_EQ(*result.conductor->target_diameter_min_mm, 11.6);
}

}  // namespace
