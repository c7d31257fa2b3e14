// The finished diameter of a compacted conductor against the band of IEC 60228 Annex C: shown
// with its margin, warned about outside the band, never deciding the verdict, and not held
// where the annex gives no band.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "conductor/conductor_checks.h"
#include "conductor/settings.h"
#include "conductor_test_support.h"

namespace {

namespace cc = conductor;
using cc::CheckResult;
using cc::Compaction;
using cc::testing_support::ChainOfArea;
using cc::testing_support::FindCheck;

// The worked 95 mm² copper chain, 1+6+12 closed to 11.53 mm.
const std::vector<cc::Die> kWorked = {{7.25F, 2.60F, 7}, {11.53F, 2.50F, 12}};
// The same wires closed to 12.30 mm: still compacted (fill 80.9 %) and every deciding check
// passes.
const std::vector<cc::Die> kWide = {{7.60F, 2.60F, 7}, {12.30F, 2.50F, 12}};
// A 1+6+12 closed to 10.90 mm, below the band of 95 mm².
const std::vector<cc::Die> kNarrow = {{7.25F, 2.60F, 7}, {10.90F, 2.20F, 12}};

const std::string kAnnexC(cc::kAnnexCDiameterCheck);

TEST(AnnexCCheck, TheWorkedExamplePassesTheBandOfNinetyFive) {
    const cc::ChecksResult result = cc::CheckConductor(kWorked, cc::Settings{});
    const cc::ConductorResult& made = *result.conductor;
    ASSERT_EQ(made.nominal_size, "95");
    ASSERT_TRUE(made.compacted);
    EXPECT_EQ(made.annex_c_min_mm, 11.0);
    EXPECT_EQ(made.annex_c_max_mm, 12.0);
    const cc::Check& check = FindCheck(result, kAnnexC);
    const double diameter = static_cast<double>(11.53F);
    EXPECT_EQ(check.result, CheckResult::Pass);
    EXPECT_EQ(check.value, diameter);
    EXPECT_EQ(check.limit, 12.0);  // the nearer edge
    EXPECT_NEAR(*check.margin_percent, (12.0 - diameter) / 11.5 * 100, 1e-12);
    for (const std::string& warning : result.warnings) {
        EXPECT_EQ(warning.find("Annex C"), std::string::npos) << warning;
    }
}

struct OutsideCase {
    const char* name;
    std::vector<cc::Die> dies;
    double limit;
    const char* warning;
};

TEST(AnnexCCheck, ADiameterOutsideTheBandFailsItAndWarnsWithTheBand) {
    const OutsideCase cases[] = {
        {"above", kWide, 12.0,
         "the diameter 12.30 mm is above the 11.0 to 12.0 mm that IEC 60228 Annex C gives for "
         "95 mm² compacted"},
        {"below", kNarrow, 11.0,
         "the diameter 10.90 mm is below the 11.0 to 12.0 mm that IEC 60228 Annex C gives for "
         "95 mm² compacted"},
    };
    for (const OutsideCase& test : cases) {
        SCOPED_TRACE(test.name);
        cc::Settings settings;
        settings.nominal = "95";
        const cc::ChecksResult result = cc::CheckConductor(test.dies, settings);
        ASSERT_TRUE(result.conductor->compacted);
        const cc::Check& check = FindCheck(result, kAnnexC);
        EXPECT_EQ(check.result, CheckResult::Fail);
        EXPECT_EQ(check.limit, test.limit);
        EXPECT_LT(*check.margin_percent, 0);
        EXPECT_EQ(result.warnings.back(), test.warning);
    }
}

// The annex is a guide: a conductor that passes every other check passes outside the band.
TEST(AnnexCCheck, NeverDecidesTheVerdict) {
    const cc::ChecksResult result = cc::CheckConductor(kWide, cc::Settings{});
    ASSERT_EQ(FindCheck(result, kAnnexC).result, CheckResult::Fail);
    EXPECT_EQ(result.verdict, CheckResult::Pass);
}

struct NotHeldCase {
    const char* name;
    std::vector<cc::Die> dies;
    cc::Settings settings;
};

cc::Settings With(cc::Standard standard, Compaction compaction, const char* nominal) {
    cc::Settings settings;
    settings.standard = standard;
    settings.compaction = compaction;
    settings.nominal = nominal;
    return settings;
}

TEST(AnnexCCheck, NotHeldWhereTheAnnexGivesNoBand) {
    using cc::Standard;
    const NotHeldCase cases[] = {
        {"1000 mm², above 630", ChainOfArea(1000),
         With(Standard::Iec60228, Compaction::Compacted, "1000")},
        {"800 mm²", ChainOfArea(800), With(Standard::Iec60228, Compaction::Compacted, "auto")},
        {"6 mm², below 10", ChainOfArea(6), With(Standard::Iec60228, Compaction::Compacted, "6")},
        {"a circular conductor", kWorked, With(Standard::Iec60228, Compaction::Circular, "95")},
        {"ASTM B496", kWorked, With(Standard::AstmB496, Compaction::Compacted, "4/0")},
        {"no size met", {{0.6F, 0.5F, 1}}, With(Standard::Iec60228, Compaction::Compacted, "auto")},
    };
    for (const NotHeldCase& test : cases) {
        SCOPED_TRACE(test.name);
        const cc::ChecksResult result = cc::CheckConductor(test.dies, test.settings);
        const cc::Check& check = FindCheck(result, kAnnexC);
        EXPECT_EQ(check.result, CheckResult::NotHeld);
        EXPECT_EQ(check.value, result.conductor->diameter_mm);
        EXPECT_FALSE(check.limit);
        EXPECT_FALSE(check.margin_percent);
        EXPECT_FALSE(result.conductor->annex_c_min_mm);
        EXPECT_FALSE(result.conductor->annex_c_max_mm);
    }
}

// A layer that is not closed gives no diameter: the band is held, the check is not.
TEST(AnnexCCheck, NoDiameterIsNotHeldAgainstTheBand) {
    cc::Settings settings;
    settings.compaction = Compaction::Compacted;
    settings.nominal = "95";
    const cc::ChecksResult result =
        cc::CheckConductor(std::vector<cc::Die>{{6.5F, 2.5F, 7}, {11.5F, 2.5F, 12}}, settings);
    const cc::Check& check = FindCheck(result, kAnnexC);
    EXPECT_EQ(check.result, CheckResult::NotHeld);
    EXPECT_FALSE(check.value);
    EXPECT_EQ(result.conductor->annex_c_min_mm, 11.0);
}

}  // namespace
