/*
 * Lays out the wires around the origin first, then sizes a page to the larger of strand and bore
 * and shifts every circle to its centre. Die 1 is drawn from its own wires, a later die from the
 * core left by the die before plus one ring of joining wires. The bore and the caption are added
 * last, in page coordinates. Lengths are in millimetres, and line widths and margins scale with
 * what is drawn.
 */
#include "conductor/cross_section.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "conductor/strand_geometry.h"
#include "conductor/text_format.h"

namespace conductor {

namespace {

constexpr core::drawing::Colour kCoreColour{205, 127, 50};
constexpr core::drawing::Colour kWireColour{232, 168, 96};
constexpr core::drawing::Colour kOutlineColour{90, 50, 20};
constexpr core::drawing::Colour kBoreColour{0, 0, 200};
constexpr core::drawing::Colour kTextColour{0, 0, 0};
// Room around the strand, and for the caption above it, as shares of the strand's diameter.
constexpr double kMarginShare = 0.08;
constexpr double kCaptionShare = 0.12;

struct Ring {
    double radius;
    int wires;
    double angle;  // of the first wire
};

// Where die 1's wires lie: a centred hexagon as its rings (ring r holds 6r wires on a
// hexagon's corners and sides), 2 to 6 wires on one ring, other counts on rings filled from
// the inside.
std::vector<core::drawing::Point> FirstDieWires(int wires, double wire) {
    std::vector<core::drawing::Point> centres;
    if (const std::optional<int> rings = HexagonalRings(wires)) {
        centres.push_back({0, 0});
        for (int ring = 1; ring <= *rings; ++ring) {
            for (int side = 0; side < 6; ++side) {
                const double a0 = side * std::numbers::pi / 3;
                const double a1 = (side + 1) * std::numbers::pi / 3;
                // Walks one side of the hexagon from its corner and stops short of the next, which
                // the following side supplies, so that no wire is placed twice and ring r gets 6r.
                // In ring 2, step 1 of side 0 has t = 0.5 and lands at (1.5, 0.866) wire
                // diameters, one diameter from either corner.
                for (int step = 0; step < ring; ++step) {
                    const double t = static_cast<double>(step) / ring;
                    const double x = (1 - t) * std::cos(a0) + t * std::cos(a1);
                    const double y = (1 - t) * std::sin(a0) + t * std::sin(a1);
                    centres.push_back({x * ring * wire, y * ring * wire});
                }
            }
        }
        return centres;
    }
    std::vector<Ring> rings;
    if (wires <= 6) {
        // At this radius neighbouring wires just touch: three wires sit 0.577 wire diameters from
        // the centre. A single wire is set at the centre directly, because sin(π) would make the
        // divisor practically zero.
        rings.push_back(
            {wires == 1 ? 0 : wire / (2 * std::sin(std::numbers::pi / wires)), wires, 0});
    } else {
        int left = wires;
        for (int ring = 0; left > 0; ++ring) {
            // Wires on a ring of radius ring × wire touch when their centres are 2·asin(0.5 /
            // ring) apart in angle. For ring 2 that leaves room for 3.1416 / 0.2527 = 12.43 wires,
            // floored to 12. Ring 0 is the centre wire and would divide by zero.
            const int holds =
                ring == 0 ? 1
                          : static_cast<int>(std::floor(std::numbers::pi / std::asin(0.5 / ring)));
            const int count = std::min(holds, left);
            rings.push_back({ring * wire, count, 0});
            left -= count;
        }
    }
    for (const Ring& ring : rings) {
        for (int wireIndex = 0; wireIndex < ring.wires; ++wireIndex) {
            // The spacing follows the wires actually on the ring, so a last ring that is not full
            // is spread over the whole circle instead of leaving one gap.
            const double angle = ring.angle + 2 * std::numbers::pi * wireIndex / ring.wires;
            centres.push_back({ring.radius * std::cos(angle), ring.radius * std::sin(angle)});
        }
    }
    return centres;
}

core::drawing::Circle Wire(core::drawing::Point centre, double diameter) {
    return {.centre = centre,
            .radius_mm = diameter / 2,
            .outline = kOutlineColour,
            .outline_width_mm = diameter / 40,
            .fill = kWireColour};
}

}  // namespace

core::drawing::Drawing CrossSection(std::span<const Die> dies, const ChecksResult& result,
                                    std::size_t index) {
    // The dies and the result are separate arguments and may differ in length, so the index has to
    // lie within both.
    if (index >= dies.size() || index >= result.dies.size()) {
        return {};
    }
    const Die& die = dies[index];
    const DieResult& shown = result.dies[index];
    const double wire = die.wire_diameter_mm;
    std::vector<core::drawing::Circle> circles;
    double strand = 0;
    if (index == 0) {
        for (const core::drawing::Point& centre : FirstDieWires(die.wires, wire)) {
            circles.push_back(Wire(centre, wire));
            // The strand reaches to the outer edge of its farthest wire: for seven 1 mm wires, 2 ×
            // 1 + 1 = 3 mm.
            strand = std::max(strand, 2 * std::hypot(centre.x, centre.y) + wire);
        }
    } else {
        const std::optional<double> before = result.dies[index - 1].strand_diameter_out_mm;
        // Where the die before gives no outgoing diameter, the core is worked back from the
        // entering strand by taking off one wire on each side.
        const double core = before.value_or(shown.strand_diameter_in_mm.value_or(wire) - 2 * wire);
        circles.push_back({.centre = {0, 0},
                           .radius_mm = core / 2,
                           .outline = kOutlineColour,
                           .outline_width_mm = core / 200,
                           .fill = kCoreColour});
        // The joining wires rest on the core: a 3 mm core and 1 mm wires put the centres at radius
        // 2 mm and make the strand 5 mm. They are spaced evenly whatever their number, so too many
        // wires overlap in the drawing.
        const double radius = (core + wire) / 2;
        for (int wireIndex = 0; wireIndex < die.wires; ++wireIndex) {
            const double angle = 2 * std::numbers::pi * wireIndex / die.wires;
            circles.push_back(Wire({radius * std::cos(angle), radius * std::sin(angle)}, wire));
        }
        strand = core + 2 * wire;
    }
    // Taking the larger of the two keeps a bore wider than the strand on the page. An extent of 5
    // mm gives a margin of 0.4 and a caption of 0.6, a page of 5.8 by 6.4 mm with its centre at
    // (2.9, 3.5).
    const double extent = std::max(strand, shown.bore_diameter_mm);
    const double margin = extent * kMarginShare;
    const double caption = extent * kCaptionShare;
    core::drawing::Page page{.width_mm = extent + 2 * margin,
                             .height_mm = extent + 2 * margin + caption};
    const core::drawing::Point centre{page.width_mm / 2, caption + margin + extent / 2};
    for (core::drawing::Circle& circle : circles) {
        circle.centre = {circle.centre.x + centre.x, circle.centre.y + centre.y};
        page.circles.push_back(circle);
    }
    // Already in page coordinates, so it is added after the loop that shifts the circles; coming
    // after the wires also lets its outline lie over them.
    page.circles.push_back({.centre = centre,
                            .radius_mm = shown.bore_diameter_mm / 2,
                            .outline = kBoreColour,
                            .outline_width_mm = extent / 150});
    page.texts.push_back({.at = {margin, caption * 0.8},
                          .text = "die " + std::to_string(shown.die) + ": bore " +
                                  Fixed(shown.bore_diameter_mm, 3) + " mm, " +
                                  std::to_string(die.wires) + " × " + Fixed(wire, 3) + " mm",
                          .height_mm = caption * 0.5,
                          .colour = kTextColour});
    return {{page}};
}

}  // namespace conductor
