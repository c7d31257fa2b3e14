/*
 * Tests the settings in a fixed order, from the stranding factor through the nominal size and the
 * measured resistance to the plant limits, and returns the message for the first value that fails.
 * CheckAgainstStandard needs settings that passed here: it dereferences the size lookup and
 * divides by the measured resistance without testing them again.
 */
#include "core/conductor/settings.h"

#include <cmath>

#include "core/conductor/nominal_size.h"
#include "core/conductor/text_format.h"

namespace core::conductor {
namespace {

bool IsWithin(double value, double least, double most) {
    return value >= least && value <= most;  // false for NaN
}

std::optional<std::string> LimitsError(const PlantLimits& limits) {
    for (const std::optional<double>& fill : {limits.fill_min, limits.fill_max}) {
        // Negated so that NaN, which fails both comparisons, is refused; a fill of exactly 1 is
        // accepted.
        if (fill && !(*fill > 0 && *fill <= 1)) {
            return "a fill limit must be a share of the bore above 0 and at most 1, not " +
                   Shortest(*fill);
        }
    }
    // Both fills are known to be in range by now; equal ones pass.
    if (limits.fill_min && limits.fill_max && *limits.fill_min > *limits.fill_max) {
        return "the least fill " + Shortest(*limits.fill_min) + " is above the largest fill " +
               Shortest(*limits.fill_max);
    }
    const std::optional<double>& reduction = limits.diameter_reduction_max_percent;
    if (reduction && !IsWithin(*reduction, 0, 100)) {
        return "the largest diameter reduction must be from 0 to 100 %, not " +
               Shortest(*reduction);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SettingsError(const Settings& settings) {
    if (!IsWithin(settings.k, kMinStrandingFactor, kMaxStrandingFactor)) {
        return "k must be from 1.00 to 1.10, not " + Shortest(settings.k);
    }
    if (settings.nominal != kAutoNominal &&
        !FindNominalSize(settings.standard, settings.material, settings.nominal)) {
        return NominalSizeError(settings.standard, settings.material, settings.nominal);
    }
    if (settings.measured) {
        const MeasuredResistance& measured = *settings.measured;
        // Infinity is above 0, so it needs its own test. Zero must not get through, since an area
        // is later found by dividing by a multiple of this value.
        if (!(std::isfinite(measured.ohm_per_km) && measured.ohm_per_km > 0)) {
            return "the measured resistance must be above 0 ohm/km, not " +
                   Shortest(measured.ohm_per_km);
        }
        if (!IsWithin(measured.celsius, kMinMeasuringCelsius, kMaxMeasuringCelsius)) {
            return "the measuring temperature must be from -40 to 120 °C, not " +
                   Shortest(measured.celsius);
        }
    }
    return LimitsError(settings.limits);
}

}  // namespace core::conductor
