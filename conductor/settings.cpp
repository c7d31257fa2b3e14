/*
 * Finds the first setting that breaks a rule and words it as one line, and gives up a kept nominal
 * size that no longer holds. SettingsError goes from the stranding factor through the nominal
 * size, the measured resistance and the plant limits to the target, and stops at the first error.
 * SizeGivesWayToAuto changes the settings it is given and answers why. The range tests are written
 * so that NaN fails them.
 */
#include "conductor/settings.h"

#include <charconv>
#include <cmath>

#include "conductor/nominal_size.h"
#include "conductor/text_format.h"

namespace conductor {
namespace {

// A refused value as it was given: the shortest text that reads back as the same number, so
// that 1.1000001 is not shown as the 1.1 it was refused against. (The fill limits are shown
// as shares, which the window computes from percentages, so they keep six digits.)
std::string AsGiven(double value) {
    // The shortest text of a double takes at most 24 characters, so it fits. std::to_chars writes
    // no ending null, which is why the string is built from the two pointers.
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc{} ? std::string(text, end) : std::string("?");
}

bool IsWithin(double value, double least, double most) {
    return value >= least && value <= most;  // false for NaN
}

std::optional<std::string> LimitsError(const PlantLimits& limits) {
    for (const std::optional<double>& fill : {limits.fill_min, limits.fill_max}) {
        // Negating the whole range refuses NaN too, which "<= 0 || > 1" would let through. 0.88
        // passes; 88, a percentage given as a share, is refused.
        if (fill && !(*fill > 0 && *fill <= 1)) {
            return "a fill limit must be a share of the bore above 0 and at most 1, not " +
                   Shortest(*fill);
        }
    }
    // Both limits are known to be in range here. Equal limits are allowed.
    if (limits.fill_min && limits.fill_max && *limits.fill_min > *limits.fill_max) {
        return "the least fill " + Shortest(*limits.fill_min) + " is above the largest fill " +
               Shortest(*limits.fill_max);
    }
    const std::optional<double>& reduction = limits.diameter_reduction_max_percent;
    if (reduction && !IsWithin(*reduction, 0, 100)) {
        return "the largest diameter reduction must be from 0 to 100 %, not " + AsGiven(*reduction);
    }
    return std::nullopt;
}

std::optional<std::string> TargetError(const Target& target) {
    if (const std::optional<DiameterBand>& band = target.diameter) {
        for (const double edge : {band->min_mm, band->max_mm}) {
            // Infinity is above 0, so it needs the test of its own.
            if (!(std::isfinite(edge) && edge > 0)) {
                return "the target diameter must be above 0 mm, not " + AsGiven(edge);
            }
        }
        // Equal edges pass: they ask for one exact diameter.
        if (band->min_mm > band->max_mm) {
            return "the least target diameter " + AsGiven(band->min_mm) +
                   " mm is above the largest " + AsGiven(band->max_mm) + " mm";
        }
    }
    if (const std::optional<ReferenceMass>& mass = target.mass) {
        if (!(std::isfinite(mass->kg_per_km) && mass->kg_per_km > 0)) {
            return "the reference mass must be above 0 kg/km, not " + AsGiven(mass->kg_per_km);
        }
        // The message spells out the 50 of kMaxMassTolerancePercent, so the two must change
        // together; the same holds for the ranges of k and of the measuring temperature below.
        if (!IsWithin(mass->tolerance_percent, 0, kMaxMassTolerancePercent)) {
            return "the mass tolerance must be from 0 to 50 %, not " +
                   AsGiven(mass->tolerance_percent);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SettingsError(const Settings& settings) {
    if (!IsWithin(settings.k, kMinStrandingFactor, kMaxStrandingFactor)) {
        return "k must be from 1.00 to 1.10, not " + AsGiven(settings.k);
    }
    // Auto names no size, so it is not looked up. ChooseSize later dereferences this same lookup
    // without a test and relies on this check having passed.
    if (settings.nominal != kAutoNominal &&
        !FindNominalSize(settings.standard, settings.material, settings.nominal)) {
        return NominalSizeError(settings.standard, settings.material, settings.nominal);
    }
    if (settings.measured) {
        const MeasuredResistance& measured = *settings.measured;
        if (!(std::isfinite(measured.ohm_per_km) && measured.ohm_per_km > 0)) {
            return "the measured resistance must be above 0 ohm/km, not " +
                   AsGiven(measured.ohm_per_km);
        }
        if (!IsWithin(measured.celsius, kMinMeasuringCelsius, kMaxMeasuringCelsius)) {
            return "the measuring temperature must be from -40 to 120 °C, not " +
                   AsGiven(measured.celsius);
        }
    }
    if (std::optional<std::string> error = LimitsError(settings.limits)) {
        return error;
    }
    return TargetError(settings.target);
}

std::optional<std::string> SizeGivesWayToAuto(Settings& settings, Standard chosenUnder) {
    if (settings.nominal == kAutoNominal) {
        return std::nullopt;
    }
    std::string reason;
    // A change of standard counts even when the new one also names the size. With "6" kept from
    // IEC 60228 and ASTM B496 now set, the answer reads: the size "6" was chosen under IEC 60228
    // class 2, not ASTM B496; the size is Auto.
    if (settings.standard != chosenUnder) {
        reason = "the size \"" + settings.nominal + "\" was chosen under " +
                 std::string(TitleOf(chosenUnder)) + ", not " +
                 std::string(TitleOf(settings.standard));
    } else if (!FindNominalSize(settings.standard, settings.material, settings.nominal)) {
        reason = NominalSizeError(settings.standard, settings.material, settings.nominal);
        // The ending added below takes the place of all from the first semicolon on. The message
        // must hold one, as erase throws std::out_of_range when find gives npos.
        reason.erase(reason.find(';'));
    } else {
        return std::nullopt;
    }
    // The name is replaced only now, because both reasons quote the old one.
    settings.nominal = kAutoNominal;
    return reason + "; the size is Auto";
}

}  // namespace conductor
