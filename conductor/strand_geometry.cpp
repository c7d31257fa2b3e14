/*
 * Works out round-wire strands and layers from the sines of the angles their wires take up, and
 * writes a construction as text. HexagonalRings serves both FirstStrandDiameter and Construction,
 * so the two agree on which first dies are centred hexagons.
 */
#include "conductor/strand_geometry.h"

#include <cmath>
#include <numbers>

namespace conductor {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kMaxRingWires = 6;
constexpr double kPackingFactor = 1.332;  // about the area a wire of a loose bunch takes
constexpr double kFitTolerance = 1e-9;    // so that an exact fit is not lost to rounding

}  // namespace

std::optional<int> HexagonalRings(int wires) {
    // The long long keeps the product from overflowing for counts near the largest int. Counts
    // below 1 never enter the loop and give nothing.
    for (long long rings = 0; 1 + 3 * rings * (rings + 1) <= wires; ++rings) {
        if (1 + 3 * rings * (rings + 1) == wires) {
            return static_cast<int>(rings);
        }
    }
    return std::nullopt;
}

StrandStart FirstStrandDiameter(int wires, double wire_mm) {
    if (const std::optional<int> rings = HexagonalRings(wires)) {
        // A hexagon of q rings has 2q + 1 wires across: 19 wires have 2 rings and measure 5 wires.
        return {(2 * *rings + 1) * wire_mm, false};
    }
    if (wires >= 2 && wires <= kMaxRingWires) {
        // The wire centres lie on a circle of diameter wire / sin(pi / wires), and half a wire is
        // added on either side; 2 wires give 2 wire diameters.
        return {wire_mm * (1 + 1 / std::sin(kPi / wires)), false};
    }
    return {wire_mm * std::sqrt(kPackingFactor * wires), true};
}

LayerFit FitLayer(double core_mm, double wire_mm, int wires) {
    // Half the angle a wire takes up, seen from the core's centre. With core and wire equal it is
    // 30°, so 6 wires fit.
    const double halfAngle = std::asin(wire_mm / (core_mm + wire_mm));
    LayerFit fit{static_cast<int>(std::floor(kPi / halfAngle + kFitTolerance)),
                 wires * halfAngle / kPi * 100, std::nullopt};
    if (wires > fit.max_wires) {
        // The same relation solved for the core: 7 wires of 1 mm need about 1.305 mm.
        fit.core_needed_mm = wire_mm / std::sin(kPi / wires) - wire_mm;
    }
    return fit;
}

std::string Construction(std::span<const Die> dies) {
    std::string text;
    for (std::size_t index = 0; index < dies.size(); ++index) {
        // Only die 1 is split into rings; a later die of 7 wires stays "7".
        const std::optional<int> rings = index == 0 ? HexagonalRings(dies[0].wires) : std::nullopt;
        if (rings) {
            text += '1';  // the first die: text is empty still
            for (int ring = 1; ring <= *rings; ++ring) {
                text += '+';
                text += std::to_string(kMaxRingWires * ring);
            }
            continue;
        }
        if (index > 0) {
            text += '+';
        }
        text += std::to_string(dies[index].wires);
    }
    return text;
}

}  // namespace conductor
