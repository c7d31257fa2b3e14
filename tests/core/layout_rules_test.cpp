/*
 * Pins the rounding of scaled sizes and the per-die-count window figures to exact numbers. The
 * rounding cases come first, then enlarging followed by reducing, over plain values and font
 * sizes. The table test comes last, and its figures at 1.25 agree with that same rounding.
 */
#include "core/layout_rules.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

// A tie goes to the even neighbour: 50 x 1.25 = 62.5 gives 62, while 110 x 1.25 = 137.5 gives 138.
TEST(ScaledValue, RoundsTheExactProductHalvesToEven) {
    struct Case {
        int value;
        float factor;
        int scaled;
    };
    const Case cases[] = {
        {66, 1.25f, 82},   {110, 1.25f, 138}, {10, 1.25f, 12},    {1023, 1.25f, 1279},
        {250, 1.25f, 312}, {50, 1.25f, 62},   {190, 1.25f, 238},  {1050, 1.25f, 1312},
        {82, 0.8f, 66},    {10, 0.8f, 8},     {1279, 0.8f, 1023}, {138, 0.8f, 110},
        {85, 0.8f, 68},    {0, 0.8f, 0},      {-10, 1.25f, -12},  {3, 0.5f, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::ScaledValue(c.value, c.factor), c.scaled) << c.value << " x " << c.factor;
    }
    // 0.8 has no exact float; this pattern is the nearest one, slightly above 0.8.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(core::kReduceStep), 0x3F4CCCCDu);
}

// Enlarging rounds by at most 0.5, which reducing shrinks to about 0.4, so the second rounding
// lands on the start value: 10 becomes 12, then 9.6, then 10.
TEST(ScaledValue, EnlargingThenReducingGivesBackEveryValue) {
    for (int value = 0; value <= 4000; ++value) {
        const int enlarged = core::ScaledValue(value, core::kEnlargeStep);
        ASSERT_EQ(core::ScaledValue(enlarged, core::kReduceStep), value) << value;
    }
}

TEST(ScaledValue, EveryFontOfTheWindowsRoundTripsThroughItsPointSize) {
    // Pixels at 96 per inch, with the point size and the enlarged point size.
    struct Case {
        int pixels, points, enlarged;
    };
    for (const Case& c : {Case{11, 8, 10}, Case{12, 9, 11}, Case{13, 10, 12}, Case{16, 12, 15}}) {
        EXPECT_EQ(core::ScaledValue(c.points, core::kEnlargeStep), c.enlarged) << c.pixels;
        EXPECT_EQ(core::ScaledValue(c.enlarged, core::kReduceStep), c.points) << c.pixels;
    }
}

TEST(DieCountTable, WidthsLimitsAndBandsAtBothSizes) {
    struct Case {
        int dies;
        float scale;
        int width, limit;
    };
    // Limits are rounded on their own: 190 x 1.25 = 237.5 gives 238. With five dies the limit
    // exceeds the width.
    const Case cases[] = {
        {1, 1.0f, 250, 190},   {2, 1.0f, 450, 390},    {3, 1.0f, 650, 590},  {4, 1.0f, 850, 790},
        {5, 1.0f, 1023, 1050}, {1, 1.25f, 312, 238},   {2, 1.25f, 562, 488}, {3, 1.25f, 812, 738},
        {4, 1.25f, 1062, 988}, {5, 1.25f, 1279, 1312},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dies) + " at " + std::to_string(c.scale));
        EXPECT_EQ(core::WindowWidthFor(c.dies, c.scale), c.width);
        EXPECT_EQ(core::LabelLimitFor(c.dies, c.scale), c.limit);
    }
    EXPECT_EQ(core::CutOffBandFor(1.0f), 50);
    EXPECT_EQ(core::CutOffBandFor(1.25f), 62);
    EXPECT_STREQ(core::LayoutForDieCount(1).caption, "CR Calcs. for Quorvanta");
    for (int dies = 2; dies <= 5; ++dies) {
        EXPECT_STREQ(core::LayoutForDieCount(dies).caption,
                     "Cable Compacting Ratio Calculations for Quorvanta");
    }
    // Only counts 1 to 5 have a layout; both neighbours must throw.
    EXPECT_THROW(core::LayoutForDieCount(0), std::out_of_range);
    EXPECT_THROW(core::LayoutForDieCount(6), std::out_of_range);
}

}  // namespace
