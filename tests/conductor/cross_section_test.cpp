// The cross-section drawing of a die: where the wires lie, the core and the bore.

#include "conductor/cross_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "conductor/conductor_checks.h"

namespace conductor {
namespace {

// Holds the page by value, so it outlives the drawing it was taken from.
struct Section {
    core::drawing::Page page;
    core::drawing::Point centre;  // of the bore
};

// Runs the checks and draws the die at a zero-based index. The centre is read from the last
// circle, so the helper depends on the bore being drawn last. A drawing without pages throws at
// the at(0) call, since the expectation before it only records the failure.
Section SectionOf(const std::vector<Die>& dies, std::size_t index) {
    const ChecksResult result = CheckConductor(dies, Settings{});
    const core::drawing::Drawing drawing = CrossSection(dies, result, index);
    EXPECT_EQ(drawing.pages.size(), 1u);
    const core::drawing::Page& page = drawing.pages.at(0);
    return {page, page.circles.back().centre};
}

double Distance(core::drawing::Point a, core::drawing::Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Distances are in wire diameters, so one value holds for any wire size: 7 wires reach 1 diameter
// out, 19 reach 2.
struct FirstDieCase {
    const char* name;
    int wires;
    double farthest;  // the largest distance of a wire's centre from the middle, in wires
};

class FirstDieSectionTest : public ::testing::TestWithParam<FirstDieCase> {};

// Die 1's wires touch without overlapping: in hexagonal rings, on one ring, or in rings filled
// from the inside for other counts.
TEST_P(FirstDieSectionTest, LaysTheWiresOfDieOneWithoutOverlap) {
    const FirstDieCase& c = GetParam();
    const double wire = 2.0;
    const Section section = SectionOf({{20.0, wire, c.wires}}, 0);
    // Leaving off the last circle, the bore, must leave exactly the wires, as die 1 has no core
    // circle.
    const std::vector<core::drawing::Circle> wires(section.page.circles.begin(),
                                                   section.page.circles.end() - 1);
    ASSERT_EQ(wires.size(), static_cast<std::size_t>(c.wires));
    double farthest = 0;
    for (std::size_t i = 0; i < wires.size(); ++i) {
        EXPECT_DOUBLE_EQ(wires[i].radius_mm, wire / 2);
        farthest = std::max(farthest, Distance(wires[i].centre, section.centre));
        for (std::size_t j = 0; j < i; ++j) {
            // Each pair is compared once. Touching wires lie exactly one diameter apart, so the
            // small slack absorbs rounding.
            EXPECT_GE(Distance(wires[i].centre, wires[j].centre), wire - 1e-9) << i << " " << j;
        }
    }
    EXPECT_NEAR(farthest, c.farthest * wire, 1e-9);
}

// Three touching wires have centres on a triangle of side d, whose corners lie d / (2 sin 60°),
// about 0.577 d, from the middle. Twelve fill as 1 + 6 + 5, so the farthest is in the second ring
// at 2 d. The names become part of the test names, where GoogleTest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Counts, FirstDieSectionTest,
                         ::testing::Values(FirstDieCase{"One", 1, 0}, FirstDieCase{"Seven", 7, 1},
                                           FirstDieCase{"Nineteen", 19, 2},
                                           FirstDieCase{"ThreeOnOneRing", 3,
                                                        1 / (2 * std::sin(std::numbers::pi / 3))},
                                           FirstDieCase{"TwelveInRings", 12, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CrossSection, LaterDieShowsTheCoreLeavingTheDieBeforeAndItsWiresOnOneCircle) {
    // 95 mm²: die 1 closes 7 wires of 2.6 mm to 7.25 mm, die 2 adds 12 of 2.5 mm.
    const std::vector<Die> dies = {{7.25, 2.6, 7}, {11.53, 2.5, 12}};
    const Section section = SectionOf(dies, 1);
    const std::vector<core::drawing::Circle>& circles = section.page.circles;
    // The order is core, wires, bore, and the indexes below depend on it.
    ASSERT_EQ(circles.size(), 1u + 12u + 1u);
    EXPECT_DOUBLE_EQ(circles[0].radius_mm * 2, 7.25) << "the strand leaving die 1";
    EXPECT_TRUE(circles[0].fill);
    for (std::size_t wire = 1; wire <= 12; ++wire) {
        // Wires rest on the core, so their centres lie at the sum of the radii: (7.25 + 2.5) / 2 =
        // 4.875 mm.
        EXPECT_NEAR(Distance(circles[wire].centre, section.centre), (7.25 + 2.5) / 2, 1e-9);
    }
    EXPECT_DOUBLE_EQ(circles.back().radius_mm * 2, 11.53) << "the bore";
    EXPECT_FALSE(circles.back().fill) << "an outline, drawn last, over the wires";
    // The strand before closing is 12.25 mm across, wider than the 11.53 mm bore, so the bore
    // alone cannot set the page size.
    EXPECT_GE(section.page.width_mm, 7.25 + 2 * 2.5) << "the page holds the strand";
    ASSERT_EQ(section.page.texts.size(), 1u);
    EXPECT_EQ(section.page.texts[0].text, "die 2: bore 11.530 mm, 12 × 2.500 mm");
}

// Covers an index just past the end of a chain and index 0 of an empty chain; both give no pages.
TEST(CrossSection, NoSuchDieIsAnEmptyDrawing) {
    const std::vector<Die> dies = {{7.25, 2.6, 7}};
    const ChecksResult result = CheckConductor(dies, Settings{});
    EXPECT_TRUE(CrossSection(dies, result, 1).pages.empty());
    EXPECT_TRUE(CrossSection({}, CheckConductor({}, Settings{}), 0).pages.empty());
}

}  // namespace
}  // namespace conductor
