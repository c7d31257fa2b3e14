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
    return Fixed(std::floor(fill * 1000 + kFillTolerance) / 1000, 3);
}

}  // namespace

double WireArea(int wires, double mm) {
    return wires * kPi * mm * mm / 4;
}

double BoreOfFill(double area, double fill) {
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
        return BoreOfFill(area, kPlanFillMin);
    }
    return BoreOfFill(area, fill) + 2 * space.bore_step / 1000.0;
}

double MostMetal(const PlanSpace& space, double fill, std::size_t die, double area) {
    for (std::size_t next = die + 1; next < space.wires.size(); ++next) {
        const double core = LargestBore(space, fill, area);
        const std::vector<Diameter>& choices = space.choices[next];
        const int wires = space.wires[next];
        const auto fits = std::partition_point(
            choices.begin(), choices.end(),
            [&](const Diameter& d) { return FitLayer(core, d.mm, wires).max_wires >= wires; });
        if (fits == choices.begin()) {
            return std::numeric_limits<double>::infinity();
        }
        area += WireArea(wires, std::prev(fits)->mm);
    }
    return area;
}

double MostMetal(const PlanSpace& space, double fill) {
    return MostMetal(space, fill, 0, WireArea(space.wires[0], space.choices[0].back().mm));
}

double SameWireFillMax(int inside, int wires) {
    if (wires < 3) {
        return std::numeric_limits<double>::infinity();
    }
    const double coreOverWire = 1 / std::sin(kPi / wires) - 1;
    return inside / (coreOverWire * coreOverWire);
}

std::optional<std::string> SameWireRefusal(const PlanSpace& space, double fill) {
    int inside = space.wires.empty() ? 0 : space.wires[0];
    for (std::size_t die = 1; die < space.wires.size(); ++die) {
        const int wires = space.wires[die];
        const double most = SameWireFillMax(inside, wires);
        if (fill > most + kFillTolerance) {
            int fewer = wires - 1;
            while (fewer > 0 && SameWireFillMax(inside, fewer) < fill) {
                --fewer;
            }
            return "with one wire size, " + std::to_string(wires) + " wires close around a " +
                   LayersText(space.layers, die + 1) + " core only up to a fill of " +
                   FillLimitText(most) + " before the last die; " + std::to_string(fewer) +
                   " wires, or two wire sizes, would";
        }
        inside += wires;
    }
    return std::nullopt;
}

std::string MetalWayOut(const PlanSpace& space, double fill, double areaNeeded) {
    std::vector<std::string> ways;
    if (space.wires.size() > 1) {
        for (double lower = fill - kFillStep; lower >= kPlanFillMin - kFillTolerance;
             lower -= kFillStep) {
            if (MostMetal(space, lower) >= areaNeeded) {
                ways.push_back("a fill of " + Fixed(lower, 2) + " before the last die");
                break;
            }
        }
    }
    if (!space.per_die) {
        PlanSpace more = space;
        while (more.wires.size() < static_cast<std::size_t>(core::kDieCount)) {
            more = WithLayerAdded(std::move(more));
            if (MostMetal(more, fill) >= areaNeeded) {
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
