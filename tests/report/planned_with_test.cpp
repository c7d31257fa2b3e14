// The plan request in one line, as the sheet prints it under the checks.

#include "report/planned_with.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a request from the parts that the cases vary and one fixed fill band. Margin and
// reduction stay at the defaults of the options, which the expected lines write as 2 % and 1–12 %,
// so changing a default changes those lines.
conductor::PlanOptions Request(std::optional<conductor::DiameterBand> target,
                               conductor::WireSizes sizes, conductor::Band coverage) {
    conductor::PlanOptions plan;
    plan.target_diameter = target;
    plan.fill = {0.84, 0.92};
    plan.wire_sizes = sizes;
    plan.coverage_percent = coverage;
    return plan;
}

TEST(PlannedWith, NamesTheRequestsPartsInOrder) {
    using conductor::WireSizes;
    // Bands with equal ends are written as one value, as in "coverage 92.5 %". The ends of a
    // target share their decimals: 18.65 and 19 become "18.65–19.00", but 11.6 and 12 need only
    // one.
    const struct {
        conductor::PlanOptions plan;
        const char* text;
    } cases[] = {
        {Request(conductor::DiameterBand{11.6, 12.0}, WireSizes::AtMostTwo, {90, 95}),
         "Planned with: target 11.6–12.0 mm, margin 2 %, fill 0.84–0.92, at most two wire sizes, "
         "coverage 90–95 %, reduction 1–12 %"},
        {Request(conductor::DiameterBand{11.8, 11.8}, WireSizes::One, {90, 100}),
         "Planned with: target 11.8 mm, margin 2 %, fill 0.84–0.92, one wire size, coverage "
         "90–100 %, reduction 1–12 %"},
        {Request(conductor::DiameterBand{18.65, 19}, WireSizes::Any, {92.5, 92.5}),
         "Planned with: target 18.65–19.00 mm, margin 2 %, fill 0.84–0.92, any wire sizes, "
         "coverage 92.5 %, reduction 1–12 %"},
        // Without a target the last die keeps its own fill, which the line names.
        {Request(std::nullopt, WireSizes::Any, {90, 100}),
         "Planned with: margin 2 %, fill 0.84–0.92, last die 0.92, any wire sizes, coverage "
         "90–100 %, reduction 1–12 %"},
    };
    for (const auto& test : cases) {
        // The second argument is the annex band of the size; none is given, as these requests name
        // their target themselves or have none.
        EXPECT_EQ(report::PlannedWithText(test.plan, std::nullopt), test.text);
    }
    conductor::PlanOptions oneFill = Request(std::nullopt, WireSizes::One, {90, 95});
    // The last die's fill is a setting apart from this band: it stays 0.92 although the band is
    // narrowed to 0.9.
    oneFill.fill = {0.9, 0.9};
    oneFill.margin_percent = 0.5;
    oneFill.reduction_percent = {2, 10};
    EXPECT_EQ(report::PlannedWithText(oneFill, std::nullopt),
              "Planned with: margin 0.5 %, fill 0.9, last die 0.92, one wire size, coverage "
              "90–95 %, reduction 2–10 %");
}

// A target from the annex names the band the conductor was checked against, or the annex alone
// where it has none.
TEST(PlannedWith, AnAnnexCTargetNamesTheBandOfTheSize) {
    conductor::PlanOptions plan = Request(std::nullopt, conductor::WireSizes::Any, {90, 100});
    // The plan itself carries only this flag and no diameter; the band arrives as the second
    // argument. The flag counts as a target, so the line does not name a fill for the last die
    // even though the target diameter is empty.
    plan.target_annex_c = true;
    const struct {
        std::optional<conductor::DiameterBand> band;
        const char* target;
    } cases[] = {
        {conductor::DiameterBand{11.0, 12.0}, "target IEC 60228 Annex C 11.0–12.0 mm, "},
        {conductor::DiameterBand{28.7, 32.5}, "target IEC 60228 Annex C 28.7–32.5 mm, "},
        {std::nullopt, "target IEC 60228 Annex C, "},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(report::PlannedWithText(plan, test.band),
                  std::string("Planned with: ") + test.target +
                      "margin 2 %, fill 0.84–0.92, any wire sizes, coverage 90–100 %, "
                      "reduction 1–12 %");
    }
}

}  // namespace
