#include "conductor/annex_c_target.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

#include "conductor/iec60228_annex_c_table.h"
#include "conductor/planner.h"
#include "conductor_test_support.h"

namespace conductor {
namespace {

using testing_support::FindCheck;

PlanRequest AnnexCRequest(Material material, std::string_view nominal) {
    PlanRequest request;
    request.settings.material = material;
    request.settings.nominal = std::string(nominal);
    request.target_annex_c = true;
    request.count = 1;
    return request;
}

// Every size the annex holds, in copper and in aluminium, planned with the default options:
// the best plan is planned to the size's band (its target), its diameter lies in it, and its
// checks pass the annex's own. (The default last fill alone lands in these bands too, so the
// target the checks were made with is what shows the band asked.)
TEST(AnnexCTarget, PlansOfEverySizeLandInTheirBand) {
    for (const Material material : {Material::Copper, Material::Aluminium}) {
        for (const AnnexCRow& row : Iec60228AnnexC()) {
            SCOPED_TRACE(std::string(TitleOf(material)) + " " + std::string(row.nominal));
            const PlanResult result = PlanChain(AnnexCRequest(material, row.nominal));
            ASSERT_FALSE(result.plans.empty()) << result.reason;
            const ChecksResult& checks = result.plans.front().checks;
            ASSERT_TRUE(checks.conductor && checks.conductor->diameter_mm);
            ASSERT_TRUE(checks.settings.target.diameter);
            EXPECT_EQ(checks.settings.target.diameter->min_mm, row.d_min_mm);
            EXPECT_EQ(checks.settings.target.diameter->max_mm, row.d_max_mm);
            EXPECT_EQ(FindCheck(checks, kDiameterTargetCheck).result, CheckResult::Pass);
            const double diameter = *checks.conductor->diameter_mm;
            EXPECT_GE(diameter, row.d_min_mm - 1e-6);
            EXPECT_LE(diameter, row.d_max_mm + 1e-6);
            EXPECT_EQ(FindCheck(checks, kAnnexCDiameterCheck).result, CheckResult::Pass);
            EXPECT_EQ(checks.verdict, CheckResult::Pass);
        }
    }
}

TEST(AnnexCTarget, SizesTheAnnexLeavesOutSayWhy) {
    // The size, its standard and compaction, and the reason.
    const std::tuple<const char*, Standard, Compaction, const char*> cases[] = {
        {"1000", Standard::Iec60228, Compaction::Auto,
         "IEC 60228 Annex C holds no diameter for 1000 mm²"},
        {"6", Standard::Iec60228, Compaction::Auto,
         "IEC 60228 Annex C holds no diameter for 6 mm²"},
        {"95", Standard::Iec60228, Compaction::Circular,
         "IEC 60228 Annex C holds no diameter for a circular conductor"},
        {"4/0", Standard::AstmB496, Compaction::Auto,
         "IEC 60228 Annex C holds no diameter under ASTM B496"},
    };
    for (const auto& [nominal, standard, compaction, reason] : cases) {
        SCOPED_TRACE(nominal);
        PlanRequest request = AnnexCRequest(Material::Copper, nominal);
        request.settings.standard = standard;
        request.settings.compaction = compaction;
        const PlanResult result = PlanChain(request);
        EXPECT_TRUE(result.plans.empty());
        EXPECT_EQ(result.reason, reason);
    }
}

TEST(AnnexCTarget, RefusedBesideATypedTarget) {
    PlanRequest request = AnnexCRequest(Material::Copper, "95");
    request.target_diameter = DiameterBand{11.6, 12.0};
    EXPECT_EQ(PlanRequestError(request),
              "the target diameter is typed or IEC 60228 Annex C, not both");
    EXPECT_THROW(PlanChain(request), std::invalid_argument);
}

TEST(AnnexCTarget, TheBandOfTheSize) {
    Settings settings;
    settings.nominal = "95";
    const auto band = AnnexCTarget(settings);
    ASSERT_TRUE(std::holds_alternative<DiameterBand>(band));
    EXPECT_EQ(std::get<DiameterBand>(band).min_mm, 11.0);
    EXPECT_EQ(std::get<DiameterBand>(band).max_mm, 12.0);
}

}  // namespace
}  // namespace conductor
