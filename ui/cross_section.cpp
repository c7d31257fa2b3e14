/*
 * Turns one die of a checks result into circles and texts on a page. DrawCrossSection finds the
 * die's wire layer, arranges its wires in rings, either bunched for die 1 or around the entering
 * core for later dies, and derives one scale from the largest diameter. Dimensions stay in
 * millimetres of the die until that scale converts them to page units. Shapes are appended in the
 * order core, wires, bore, labels.
 */
#include "ui/cross_section.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/conductor/text_format.h"

namespace ui {

namespace {

using core::drawing::Circle;
using core::drawing::Colour;
using core::drawing::Point;

constexpr Colour kBoreColour{0, 70, 160};
constexpr Colour kWireOutline{90, 60, 20};
constexpr Colour kWireFill{222, 160, 90};
constexpr Colour kCoreFill{200, 200, 200};
constexpr Colour kLabelColour{0, 0, 0};
constexpr double kLabelHeight_mm = 2.5;

// Returns a pointer into result.layers, usable only while result lives, or null when the die has
// no layer.
const core::conductor::LayerResult* LayerOf(const core::conductor::ChecksResult& result, int die) {
    const auto found = std::find_if(result.layers.begin(), result.layers.end(),
                                    [die](const auto& layer) { return layer.die == die; });
    return found == result.layers.end() ? nullptr : &*found;
}

// The wires on a ring of the radius given (in millimetres of the die), scaled onto the page.
void DrawRing(core::drawing::Page& page, Point centre, double scale, int wires, double ring_radius,
              double wire_diameter) {
    for (int wire = 0; wire < wires; ++wire) {
        // The first wire sits at the top, as y grows down the page, and the others follow at equal
        // angles: four wires lie at -90, 0, 90 and 180 degrees.
        const double angle = 2 * std::numbers::pi * wire / wires - std::numbers::pi / 2;
        page.circles.push_back(Circle{{centre.x + scale * ring_radius * std::cos(angle),
                                       centre.y + scale * ring_radius * std::sin(angle)},
                                      scale * wire_diameter / 2,
                                      kWireOutline,
                                      0.1,
                                      kWireFill});
    }
}

struct Ring {
    int wires;
    double radius;  // of the wires' centres
};

// Die 1's wires as laid up: up to five on one ring that closes on itself, more around a wire
// in the middle on rings of 6, 12, 18... (the last ring holds what is left).
std::vector<Ring> BunchRings(int wires, double wire_diameter) {
    // Neighbouring centres are one wire diameter apart, which gives the radius: three wires of 2.6
    // mm lie at 2.6 / (2 × sin 60°), about 1.50 mm. One wire or none takes radius 0, avoiding a
    // division by zero.
    if (wires <= 5) {
        return {{wires, wires <= 1 ? 0 : wire_diameter / (2 * std::sin(std::numbers::pi / wires))}};
    }
    std::vector<Ring> rings{{1, 0}};
    for (int left = wires - 1, ring = 1; left > 0; ++ring) {
        // Ten wires give 1 in the middle, 6 on the first ring and the remaining 3 on the second.
        const int onRing = std::min(left, 6 * ring);
        rings.push_back({onRing, ring * wire_diameter});
        left -= onRing;
    }
    return rings;
}

}  // namespace

// A die number outside result.dies makes at() throw. Without a layer, the count comes from
// wires_joining and the wire diameter is 0.
void DrawCrossSection(core::drawing::Page& page, const core::conductor::ChecksResult& result,
                      int die, Point centre, double radius_mm) {
    const core::conductor::DieResult& values = result.dies.at(die - 1);
    const core::conductor::LayerResult* layer = LayerOf(result, die);
    const double wire_diameter = layer != nullptr ? layer->wire_diameter_in_mm : 0;
    const int wires = layer != nullptr ? layer->wires : values.wires_joining;
    // The core is the strand leaving the die before; it counts as 0 for die 1 or when that
    // diameter is absent.
    const double core_diameter =
        die > 1 ? result.dies.at(die - 2).strand_diameter_out_mm.value_or(0) : 0;
    // Wires added at a later die touch the core: a 7.8 mm core and 2.6 mm wires put the centres at
    // 5.2 mm, so laid becomes 13 mm.
    const std::vector<Ring> rings =
        die > 1 ? std::vector<Ring>{{wires, (core_diameter + wire_diameter) / 2}}
                : BunchRings(wires, wire_diameter);
    const double laid = 2 * rings.back().radius + wire_diameter;
    // The bigger of bore and entering strand fills the circle given.
    const double largest = std::max(
        {values.bore_diameter_mm, values.strand_diameter_in_mm.value_or(laid), laid, 1e-6});
    // The floor of 1e-6 keeps this divisor above zero when the diameters are all 0. A largest
    // diameter of 10 mm in a radius of 20 gives a scale of 4.
    const double scale = 2 * radius_mm / largest;

    if (core_diameter > 0) {
        page.circles.push_back(
            Circle{centre, scale * core_diameter / 2, kWireOutline, 0.1, kCoreFill});
    }
    for (const Ring& ring : rings) {
        DrawRing(page, centre, scale, ring.wires, ring.radius, wire_diameter);
    }
    // Added after the wires and without a fill, so the bore's outline does not cover them.
    page.circles.push_back(
        Circle{centre, scale * values.bore_diameter_mm / 2, kBoreColour, 0.3, std::nullopt});

    // "Die 1  bore 7.25 mm" and "7 × 2.60 mm" under the circle.
    const double below = centre.y + radius_mm + kLabelHeight_mm * 1.3;
    const double left = centre.x - radius_mm - 4;
    const auto label = [&](double x, double y, std::string text) {
        page.texts.push_back({{x, y}, std::move(text), kLabelHeight_mm, kLabelColour});
    };
    label(left, below, "Die " + std::to_string(die));
    label(left + 9, below, "bore " + core::conductor::Fixed(values.bore_diameter_mm, 2) + " mm");
    label(left, below + kLabelHeight_mm * 1.2,
          std::to_string(wires) + " × " + core::conductor::Fixed(wire_diameter, 2) + " mm");
}

}  // namespace ui
