#include "conductor/target_checks.h"

#include "conductor/band_check.h"

namespace conductor {
namespace {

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
                      middle, KeptDiameterSlack(*conductor.diameter_mm));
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
