/*
 * Turns the margin's least metal, the reference mass and the target diameter into one range of
 * metal areas, and words the refusal when they contradict each other. The fill range of the last
 * die comes first, since it converts between a bore's diameter and the metal it may hold. The
 * planner asks for a refusal before it searches; the search then prunes partial plans against the
 * window's two ends. Nothing here keeps state.
 */
#include "conductor/plan_window.h"

#include <algorithm>
#include <cmath>

#include "conductor/material.h"
#include "conductor/plan_limits.h"
#include "conductor/text_format.h"

namespace conductor {
namespace {

constexpr double kSizingFillMax = 0.80;
// Diameters offered as a way out are whole hundredths, inside the limit.
constexpr double kHundredths = 100;

// The metal of a mass, in mm².
double AreaOfMass(const PlanRequest& request, double kg_per_km) {
    // Inverts mass = area × density × k, so a larger k gives less metal for the same mass.
    return kg_per_km / (Density(request.settings.material) * request.settings.k);
}

std::string MassText(const ReferenceMass& mass) {
    return "the reference mass of " + Shortest(mass.kg_per_km) + " kg/km (±" +
           Shortest(mass.tolerance_percent) + " %)";
}

}  // namespace

FillRange LastFillRange(const Settings& settings, bool circular) {
    FillRange range{kPlanFillMin, kPlanFillMax};
    if (settings.limits.fill_min) {
        // A plant limit can only narrow the planner's range, never widen it.
        range.min = std::max(range.min, *settings.limits.fill_min);
    }
    if (settings.limits.fill_max) {
        range.max = std::min(range.max, *settings.limits.fill_max);
    }
    if (circular) {
        // The lower end falls to 0, dropping the plant's least fill too, while a plant maximum
        // below 0.80 still holds.
        range = {0, std::min(range.max, kSizingFillMax)};
    }
    return range;
}

MetalWindow WindowOf(const PlanRequest& request, double areaNeeded, FillRange last) {
    MetalWindow window{areaNeeded};
    if (const std::optional<ReferenceMass>& mass = request.settings.target.mass) {
        // 843 kg/km at ±3 % spans 817.71 to 868.29 kg/km; the low end counts only where it exceeds
        // the margin's metal.
        window.least =
            std::max(window.least,
                     AreaOfMass(request, mass->kg_per_km * (1 - mass->tolerance_percent / 100)));
        window.most = AreaOfMass(request, mass->kg_per_km * (1 + mass->tolerance_percent / 100));
    }
    if (const std::optional<DiameterBand>& band = request.target_diameter) {
        // The loosest pairing at each end: the least fill in the smallest bore, the greatest fill
        // in the largest.
        window.least = std::max(window.least, last.min * BoreAreaOf(band->min_mm));
        window.most = std::min(window.most, last.max * BoreAreaOf(band->max_mm));
    }
    return window;
}

std::string LeastMetalCause(const PlanRequest& request, double areaNeeded, double least) {
    const std::optional<ReferenceMass>& mass = request.settings.target.mass;
    // On a tie the margin is named, as the mass then asks for nothing more.
    if (mass && least > areaNeeded) {
        return MassText(*mass) + " asks";
    }
    return "a margin of " + Shortest(request.margin_percent) + " % needs";
}

std::optional<std::string> TargetRefusal(const PlanRequest& request, double areaNeeded,
                                         FillRange last) {
    const std::optional<ReferenceMass>& mass = request.settings.target.mass;
    // The mass's own ceiling, not the window's, which the diameter may have lowered; infinite
    // without a mass.
    const double most =
        mass ? AreaOfMass(request, mass->kg_per_km * (1 + mass->tolerance_percent / 100))
             : std::numeric_limits<double>::infinity();
    if (most < areaNeeded) {
        return MassText(*mass) + " allows at most " + Fixed(most, 2) + " mm², short of the " +
               Fixed(areaNeeded, 2) + " mm² that a margin of " + Shortest(request.margin_percent) +
               " % needs";
    }
    const std::optional<DiameterBand>& band = request.target_diameter;
    if (!band) {
        return std::nullopt;
    }
    const double least = WindowOf(request, areaNeeded, last).least;
    const double leastFill = least / BoreAreaOf(band->max_mm);
    if (leastFill > last.max) {
        // Rounded up, as a smaller bore would overfill: 11.234 mm is offered as 11.24.
        const double wider = std::ceil(BoreOfFill(least, last.max) * kHundredths) / kHundredths;
        // The least metal is the margin's, or the reference mass's when that asks for more.
        const std::string cause = least > areaNeeded && mass
                                      ? "the least metal that " + MassText(*mass) + " allows, "
                                      : std::string("the least metal at the margin, ");
        return cause + Fixed(least, 2) + " mm², fills a bore of " + Fixed(band->max_mm, 2) +
               " mm to " + Fixed(leastFill, 3) + ", above " + Fixed(last.max, 2) +
               ": a diameter of at least " + Fixed(wider, 2) + " mm would do";
    }
    const double mostFill = most / BoreAreaOf(band->min_mm);
    // Without a mass the fill is infinite, so this branch implies one; a circular conductor's
    // minimum of 0 also keeps it out, and with it a division by zero fill.
    if (mostFill < last.min) {
        // Rounded down, as a larger bore would be underfilled: 11.236 mm is offered as 11.23.
        const double narrower = std::floor(BoreOfFill(most, last.min) * kHundredths) / kHundredths;
        return MassText(*mass) + " allows at most " + Fixed(most, 2) +
               " mm², which fills a bore of " + Fixed(band->min_mm, 2) + " mm only to " +
               Fixed(mostFill, 3) + ", below " + Fixed(last.min, 2) + ": a diameter of at most " +
               Fixed(narrower, 2) + " mm would do";
    }
    return std::nullopt;
}

}  // namespace conductor
