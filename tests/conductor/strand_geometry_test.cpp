#include "conductor/strand_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace conductor {
namespace {

struct StartCase {
    int wires;
    double diameter;  // for wires of 1 mm
    bool approximate;
};

// Centred hexagons lie in whole rings, 2 to 6 wires on one ring around nothing, and any other
// count is taken as a loose bunch.
TEST(StrandGeometry, FirstStrandDiameter) {
    const StartCase cases[] = {
        {1, 1, false},
        {2, 2, false},
        {3, 1 + 2 / std::sqrt(3.0), false},  // sin 60° = √3/2
        {4, 1 + std::sqrt(2.0), false},      // sin 45° = √2/2
        {6, 3, false},                       // sin 30° = 1/2
        {7, 3, false},
        {19, 5, false},
        {37, 7, false},
        {61, 9, false},
        {91, 11, false},
        {8, std::sqrt(1.332 * 8), true},
        {12, std::sqrt(1.332 * 12), true},
        {1000, std::sqrt(1332.0), true},
    };
    for (const StartCase& test : cases) {
        SCOPED_TRACE(test.wires);
        const StrandStart start = FirstStrandDiameter(test.wires, 2.0);
        EXPECT_NEAR(start.diameter_mm, 2 * test.diameter, 1e-12);
        EXPECT_EQ(start.approximate, test.approximate);
    }
}

TEST(StrandGeometry, HexagonalRings) {
    EXPECT_EQ(HexagonalRings(1), 0);
    EXPECT_EQ(HexagonalRings(7), 1);
    EXPECT_EQ(HexagonalRings(91), 5);
    EXPECT_EQ(HexagonalRings(127), 6);
    for (const int wires : {0, 2, 6, 8, 18, 20, 90, 2147483647}) {
        EXPECT_FALSE(HexagonalRings(wires)) << wires;
    }
}

// Core 6.5 mm, wires of 2.5 mm: asin(2.5/9) = 0.28148, π/0.28148 = 11.16, so 11 fit and
// twelve need a core of 2.5/sin(15°) - 2.5 = 7.159 mm.
TEST(StrandGeometry, LayerFitOfTheWorkedExample) {
    const LayerFit twelve = FitLayer(6.5, 2.5, 12);
    EXPECT_EQ(twelve.max_wires, 11);
    EXPECT_NEAR(twelve.coverage_percent, 12 * std::asin(2.5 / 9) / std::numbers::pi * 100, 1e-9);
    ASSERT_TRUE(twelve.core_needed_mm);
    EXPECT_NEAR(*twelve.core_needed_mm, 7.159, 0.0005);

    const LayerFit eleven = FitLayer(6.5, 2.5, 11);
    EXPECT_EQ(eleven.max_wires, 11);
    EXPECT_FALSE(eleven.core_needed_mm);
}

// Six wires around one of the same diameter close exactly: asin(1/2) = π/6.
TEST(StrandGeometry, AnExactFitStillFits) {
    const LayerFit six = FitLayer(1.0, 1.0, 6);
    EXPECT_EQ(six.max_wires, 6);
    EXPECT_FALSE(six.core_needed_mm);
    EXPECT_NEAR(six.coverage_percent, 100, 1e-9);
    // Around a point, two wires touch each other on both sides.
    EXPECT_EQ(FitLayer(0, 1.0, 2).max_wires, 2);
}

TEST(StrandGeometry, ConstructionShowsDieOnesHexagonAsItsRings) {
    const auto construction = [](std::vector<int> counts) {
        std::vector<Die> dies;
        for (const int wires : counts) {
            dies.push_back({10, 1, wires});
        }
        return Construction(dies);
    };
    EXPECT_EQ(construction({7, 12}), "1+6+12");
    EXPECT_EQ(construction({1}), "1");
    EXPECT_EQ(construction({37, 24, 30}), "1+6+12+18+24+30");
    EXPECT_EQ(construction({12, 18}), "12+18");
    EXPECT_EQ(construction({3, 9, 15}), "3+9+15");
    EXPECT_EQ(construction({1, 6, 12}), "1+6+12");
    EXPECT_EQ(construction({7, 7}), "1+6+7");
}

}  // namespace
}  // namespace conductor
