#include "conductor/target_checks.h"

#include <algorithm>
#include <string>

namespace conductor {
namespace {

// The window holds a diameter as the 32-bit float of its text, some ten-millionths of it from
// the value typed as the target; a diameter that near an edge meets it.
constexpr double kHeldDiameterShare = 1e-6;

Check NotHeldCheck(std::string_view name, std::optional<double> value) {
    return {std::string(name), value, std::nullopt, std::nullopt, CheckResult::NotHeld};
}

// A value within [low, high]: the limit is the nearer edge, the margin to it a percentage of
// the reference, negative outside.
Check WithinBand(std::string_view name, double value, double low, double high, double reference) {
    const double toLow = value - low;
    const double toHigh = high - value;
    const double margin = std::min(toLow, toHigh);
    return {std::string(name), value, toLow <= toHigh ? low : high, margin / reference * 100,
            margin >= 0 ? CheckResult::Pass : CheckResult::Fail};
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
    Check check = WithinBand(kDiameterTargetCheck, *conductor.diameter_mm, band->min_mm,
                             band->max_mm, middle);
    if (check.result == CheckResult::Fail && *check.margin_percent / 100 >= -kHeldDiameterShare) {
        check.margin_percent = 0;
        check.result = CheckResult::Pass;
    }
    return check;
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
