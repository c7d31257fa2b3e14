/*
 * Bounds what a plan can reach before any diameter is searched. The area and bore formulas feed
 * LargestBore, and MostMetal walks outwards from it, die by die, taking the largest wire that
 * closes each layer. SameWireRefusal tests the special case of one wire size with pure geometry,
 * while MetalWayOut runs MostMetal again on relaxed requests to suggest a change. Lengths are in
 * mm and areas in mm², but the bore step is in thousandths.
 */
#include "conductor/plan_limits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "conductor/strand_geometry.h"
#include "conductor/text_format.h"

namespace conductor {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kFillStep = 0.01;
constexpr double kFillTolerance = 1e-9;

// A fill as the limit it is: the third decimal cut, not rounded up past the limit.
std::string FillLimitText(double fill) {
    // The tolerance keeps a product that lands a hair under a whole number from losing a
    // thousandth; 0.8536 still becomes 0.853.
    return Fixed(std::floor(fill * 1000 + kFillTolerance) / 1000, 3);
}

}  // namespace

double WireArea(int wires, double mm) {
    return wires * kPi * mm * mm / 4;
}

double BoreAreaOf(double mm) {
    return kPi * mm * mm / 4;
}

double BoreOfFill(double area, double fill) {
    // Fill is metal over bore area, so the bore's area is area / fill; a lower fill gives a larger
    // bore. The fill must be above zero.
    return std::sqrt(area / fill * 4 / kPi);
}

std::string LayersText(const std::vector<int>& layers, std::size_t count) {
    std::string text;
    for (std::size_t index = 0; index < count && index < layers.size(); ++index) {
        if (index > 0) {
            text += '+';
        }
        text += std::to_string(layers[index]);
    }
    return text;
}

double LargestBore(const PlanSpace& space, double fill, double area) {
    if (!space.stock_bores.empty()) {
        // The next stock bore may lie well above the one the band asks for, so only the planner's
        // lowest fill bounds it.
        return BoreOfFill(area, kPlanFillMin);
    }
    return BoreOfFill(area, fill) + 2 * space.bore_step / 1000.0;
}

double MostMetal(const PlanSpace& space, Reach reach, std::size_t die, double area) {
    for (std::size_t next = die + 1; next < space.wires.size(); ++next) {
        // The core is taken from the area grown so far, so a larger wire at one die also widens
        // the cores of the dies after it.
        const double core = LargestBore(space, reach.fill, area);
        const std::vector<Diameter>& choices = space.choices[next];
        const int wires = space.wires[next];
        // Around a fixed core a thicker wire only fits worse, so the ascending choices split into
        // those that fit and those that do not, and the last that fits is the largest.
        const auto fits =
            std::partition_point(choices.begin(), choices.end(), [&](const Diameter& d) {
                const LayerFit fit = FitLayer(core, d.mm, wires);
                return fit.max_wires >= wires && fit.coverage_percent <= reach.coverage_max;
            });
        if (fits == choices.begin()) {
            return std::numeric_limits<double>::infinity();
        }
        area += WireArea(wires, std::prev(fits)->mm);
    }
    return area;
}

double MostMetal(const PlanSpace& space, Reach reach) {
    return MostMetal(space, reach, 0, WireArea(space.wires[0], space.choices[0].back().mm));
}

double SameWireFillMax(int inside, int wires, double coverage_max) {
    const double share = std::min(coverage_max, 100.0) / 100;
    // One wire leaves the sine at zero and two in a full ring touch at the centre, so neither puts
    // a limit on the fill.
    if (wires < 3) {
        return std::numeric_limits<double>::infinity();
    }
    // The core's diameter in wire diameters. For 12 wires at 100 % it is 1/sin 15° - 1 = 2.864;
    // with 7 wires inside, the fill may be at most 7/2.864² = 0.853.
    const double coreOverWire = 1 / std::sin(kPi * share / wires) - 1;
    if (coreOverWire <= 0) {
        return std::numeric_limits<double>::infinity();
    }
    return inside / (coreOverWire * coreOverWire);
}

std::optional<std::string> SameWireRefusal(const PlanSpace& space, Band fill, Band coverage) {
    int inside = space.wires.empty() ? 0 : space.wires[0];
    for (std::size_t die = 1; die < space.wires.size(); ++die) {
        const int wires = space.wires[die];
        const double most = SameWireFillMax(inside, wires, coverage.max);
        if (fill.min > most + kFillTolerance) {
            const double full = SameWireFillMax(inside, wires);
            std::string wayOut = "allow two wire sizes";
            // A wider coverage is offered first, but only when a full ring would admit the band's
            // least fill; a lower fill is offered only if the planner accepts it.
            if (coverage.max < 100 && fill.min <= full + kFillTolerance) {
                wayOut = "widen the coverage or allow two wire sizes";
            } else if (most >= kPlanFillMin) {
                wayOut =
                    "a fill band down to " + FillLimitText(most) + ", or two wire sizes, would";
            }
            return "with one wire size, " + std::to_string(wires) + " wires cover at most " +
                   Shortest(coverage.max) + " % of a " + LayersText(space.layers, die + 1) +
                   " core only up to a fill of " + FillLimitText(most) + " before die " +
                   std::to_string(die + 1) + ": " + wayOut;
        }
        // The layer just checked is part of the core that the next die's wires go around.
        inside += wires;
    }
    return std::nullopt;
}

std::string MetalWayOut(const PlanSpace& space, Reach reach, double areaNeeded) {
    std::vector<std::string> ways;
    if (space.wires.size() > 1) {
        // Walking down in small steps finds the smallest change that is enough. The tolerance lets
        // the lowest accepted fill itself be tried despite the error that repeated subtraction
        // builds up.
        for (double lower = reach.fill - kFillStep; lower >= kPlanFillMin - kFillTolerance;
             lower -= kFillStep) {
            if (MostMetal(space, {lower, reach.coverage_max}) >= areaNeeded) {
                ways.push_back("a fill of " + Fixed(lower, 2) + " before the last die");
                break;
            }
        }
    }
    // With one diameter fixed per die an added layer would have no diameter of its own, so more
    // layers are not suggested.
    if (!space.per_die) {
        PlanSpace more = space;
        while (more.wires.size() < static_cast<std::size_t>(core::kDieCount)) {
            more = WithLayerAdded(std::move(more));
            if (MostMetal(more, reach) >= areaNeeded) {
                ways.push_back("the layers " + LayersText(more.layers, more.layers.size()));
                break;
            }
        }
    }
    if (ways.empty()) {
        return "";
    }
    return "; " + ways.front() + (ways.size() > 1 ? ", or " + ways.back() + "," : "") + " would";
}

}  // namespace conductor
