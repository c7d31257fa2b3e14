#include "conductor/target_checks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace conductor {
namespace {

Check NotHeldCheck(std::string_view name, std::optional<double> value) {
    return {std::string(name), value, std::nullopt, std::nullopt, CheckResult::NotHeld};
}

// A value within [low, high]: the limit is the nearer edge, the margin to it a percentage of
// the reference, negative outside. A value within slack of an edge stands on it.
Check WithinBand(std::string_view name, double value, double low, double high, double reference,
                 double slack = 0) {
    const double toLow = value - low;
    const double toHigh = high - value;
    double margin = std::min(toLow, toHigh);
    if (std::abs(margin) <= slack) {
        margin = 0;
    }
    return {std::string(name), value, toLow <= toHigh ? low : high, margin / reference * 100,
            margin >= 0 ? CheckResult::Pass : CheckResult::Fail};
}

// A diameter comes from a bore kept as a 32-bit float: 11.8 is kept as 11.8000002, which is on
// a band's edge of 11.8 as typed, not outside it.
double FloatSlack(double mm) {
    return std::abs(mm) * std::numeric_limits<float>::epsilon();
}

Check DiameterCheck(ConductorResult& conductor, const std::optional<DiameterBand>& band) {
    if (!band) {
        return NotHeldCheck(kDiameterTargetCheck, conductor.diameter_mm);
    }
    conductor.target_diameter_min_mm = band->min_mm;
    conductor.target_diameter_max_mm = band->max_mm;
    if (!conductor.diameter_mm) {
        return NotHeldCheck(kDiameterTargetCheck, std::nullopt);
    }
    const double middle = band->Middle();
    conductor.diameter_deviation_mm = *conductor.diameter_mm - middle;
    conductor.diameter_deviation_percent = (*conductor.diameter_mm / middle - 1) * 100;
    return WithinBand(kDiameterTargetCheck, *conductor.diameter_mm, band->min_mm, band->max_mm,
                      middle, FloatSlack(*conductor.diameter_mm));
}

Check MassCheck(ConductorResult& conductor, const std::optional<ReferenceMass>& reference) {
    const double mass = conductor.mass_kg_per_km;
    if (!reference) {
        return NotHeldCheck(kMassTargetCheck, mass);
    }
    const double ref = reference->kg_per_km;
    const double share = reference->tolerance_percent / 100;
    conductor.target_mass_kg_per_km = ref;
    conductor.mass_deviation_kg_per_km = mass - ref;
    conductor.mass_deviation_percent = (mass / ref - 1) * 100;
    return WithinBand(kMassTargetCheck, mass, ref * (1 - share), ref * (1 + share), ref);
}

}  // namespace

std::array<Check, 2> CheckAgainstTarget(ConductorResult& conductor, const Target& target) {
    return {DiameterCheck(conductor, target.diameter), MassCheck(conductor, target.mass)};
}

}  // namespace conductor
