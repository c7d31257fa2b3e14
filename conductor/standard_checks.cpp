/*
 * Picks the size a conductor is judged by, fills in the conductor's fields that follow from it,
 * and builds the list of checks. ChooseSize takes the size from the settings or searches for one
 * with MeetsSize; its IEC row, or the lack of one, then decides whether the limit is a resistance
 * or an area. Resistance is resistivity times k over area throughout, solved for whichever of them
 * is wanted. The fields are filled before the checks, which read them back from the conductor.
 */
#include "conductor/standard_checks.h"

#include <string>

#include "conductor/material.h"
#include "conductor/nominal_size.h"

namespace conductor {
namespace {

constexpr double kAstmAreaShare = 0.98;  // ASTM B496 accepts 98 % of the nominal area

struct SizeChoice {
    NominalSize size;
    bool met;  // chosen in the settings, or found by Auto
};

bool AstmAreaApplies(const Settings& settings) {
    return settings.standard == Standard::AstmB496 && settings.material == Material::Copper;
}

// A size without an IEC row is met by area alone: a nominal 50 mm² from about 49 mm². One with a
// row is met by resistance, and counts as not met when the resistivity or the limit is unknown for
// the material.
bool MeetsSize(const NominalSize& size, const Settings& settings, double area) {
    if (size.iec == nullptr) {
        return area >= kAstmAreaShare * size.area_mm2;
    }
    const std::optional<double> resistivity = Resistivity20(settings.material, size.iec);
    const std::optional<double> limit = MaxResistance(*size.iec, settings.material);
    return resistivity && limit && *resistivity * settings.k / area <= *limit;
}

// Auto takes the largest size the conductor meets; when it meets none, it is checked against
// the smallest. ASTM B496 offers Auto nothing for a metal it does not cover.
std::optional<SizeChoice> ChooseSize(const Settings& settings, double area) {
    if (settings.nominal != kAutoNominal) {
        // The dereference needs settings that SettingsError has accepted; an unknown name would
        // leave nothing to point to.
        return SizeChoice{*FindNominalSize(settings.standard, settings.material, settings.nominal),
                          true};
    }
    if (settings.standard == Standard::AstmB496 && !AstmAreaApplies(settings)) {
        return std::nullopt;
    }
    const std::vector<NominalSize> sizes = NominalSizes(settings.standard, settings.material);
    // Going backwards finds the largest size first, so the list must be in ascending order. It
    // must not be empty either, since front() below is taken without a test.
    for (auto size = sizes.rbegin(); size != sizes.rend(); ++size) {
        if (MeetsSize(*size, settings, area)) {
            return SizeChoice{*size, true};
        }
    }
    return SizeChoice{sizes.front(), false};
}

CheckResult Decide(bool passes) {
    return passes ? CheckResult::Pass : CheckResult::Fail;
}

// The value is kept so that it can still be shown, without a limit or a margin.
Check NotHeld(std::string_view name, std::optional<double> value) {
    return {std::string(name), value, std::nullopt, std::nullopt, CheckResult::NotHeld};
}

// A check of a value that must not exceed its limit.
Check AtMost(std::string_view name, std::optional<double> value, std::optional<double> limit) {
    if (!value || !limit) {
        return NotHeld(name, value);
    }
    // The margin is a percentage of the limit: 0.9 against 1.0 leaves 10 %. A value equal to its
    // limit passes with a margin of 0.
    return {std::string(name), value, limit, (*limit - *value) / *limit * 100,
            Decide(*value <= *limit)};
}

// A check of a value that must reach its limit.
Check AtLeast(std::string_view name, double value, std::optional<double> limit) {
    if (!limit) {
        return NotHeld(name, value);
    }
    // The sign is turned round from AtMost, so that a negative margin means a failure here too: 49
    // against 50 is -2 %.
    return {std::string(name), value, limit, (value - *limit) / *limit * 100,
            Decide(value >= *limit)};
}

Check WireCount(int wires, const WireCountCell& least) {
    switch (least.state) {
        case WireCountCell::State::Held:
            return AtLeast(kWireCountCheck, wires, least.count);
        case WireCountCell::State::NoSuchConstruction:
            // This fails outright, and there is no least count to give as the limit or to measure
            // a margin from.
            return {std::string(kWireCountCheck), wires, std::nullopt, std::nullopt,
                    CheckResult::Fail};
        case WireCountCell::State::NotHeld:
            break;
    }
    return NotHeld(kWireCountCheck, wires);
}

// Call it only when settings.measured holds a value. Without a resistivity only the resistance at
// 20 °C is filled in.
void AddMeasured(ConductorResult& conductor, const Settings& settings,
                 std::optional<double> resistivity) {
    const MeasuredResistance& measured = *settings.measured;
    const double r20 = TemperatureFactor(settings.material, measured.celsius) * measured.ohm_per_km;
    conductor.r20_measured_ohm_per_km = r20;
    if (resistivity) {
        // The resistance formula solved for the area: the metal that would give the measured
        // resistance.
        const double area = *resistivity * settings.k / r20;
        conductor.area_measured_mm2 = area;
        // Positive when the conductor measures as less metal than the model gives it: 100 mm²
        // against 98 mm² is about 2.04 %.
        conductor.elongation_beyond_model_percent = (conductor.area_mm2 / area - 1) * 100;
    }
}

}  // namespace

StandardFindings CheckAgainstStandard(ConductorResult& conductor, const Settings& settings) {
    const double area = conductor.area_mm2;
    const std::optional<SizeChoice> choice = ChooseSize(settings, area);
    const Iec60228Row* row = choice ? choice->size.iec : nullptr;
    // When Auto meets no size the nominal fields are left alone, but the limits below still come
    // from the smallest size.
    if (choice && choice->met) {
        conductor.nominal_size = std::string(choice->size.name);
        conductor.nominal = choice->size.area_mm2;
    }
    const std::optional<double> resistivity = Resistivity20(settings.material, row);
    if (resistivity) {
        conductor.r20_ohm_per_km = *resistivity * settings.k / area;
    }
    // Stays so unless there is an IEC row to take a count from.
    conductor.min_wires = kNotHeld;
    std::optional<double> astmLimit;
    if (row != nullptr) {
        conductor.r20_max_ohm_per_km = MaxResistance(*row, settings.material);
        conductor.min_wires = MinWires(*row, settings.material, conductor.compacted);
        if (resistivity && conductor.r20_max_ohm_per_km) {
            // The area at which the resistance just equals its maximum.
            conductor.area_min_mm2 = *resistivity * settings.k / *conductor.r20_max_ohm_per_km;
        }
    } else if (choice && AstmAreaApplies(settings)) {
        // The same share as in MeetsSize, so that a size found by Auto also passes the area check.
        astmLimit = kAstmAreaShare * choice->size.area_mm2;
        conductor.area_min_mm2 = astmLimit;
    }
    if (conductor.r20_ohm_per_km && conductor.r20_max_ohm_per_km) {
        conductor.resistance_margin_percent =
            (*conductor.r20_max_ohm_per_km - *conductor.r20_ohm_per_km) /
            *conductor.r20_max_ohm_per_km * 100;
    }
    if (conductor.area_min_mm2) {
        // Negative when the conductor has less metal than the size needs, and the spare mass with
        // it.
        conductor.spare_area_mm2 = area - *conductor.area_min_mm2;
        conductor.spare_mass_kg_per_km =
            *conductor.spare_area_mm2 * Density(settings.material) * settings.k;
    }

    // The flag stays false when there was no choice at all, as for aluminium under ASTM B496 with
    // Auto.
    StandardFindings findings{{}, choice && !choice->met};
    findings.checks.push_back(
        AtMost(kResistanceCheck, conductor.r20_ohm_per_km, conductor.r20_max_ohm_per_km));
    if (settings.measured) {
        AddMeasured(conductor, settings, resistivity);
        findings.checks.push_back(AtMost(kMeasuredResistanceCheck,
                                         conductor.r20_measured_ohm_per_km,
                                         conductor.r20_max_ohm_per_km));
    }
    findings.checks.push_back(WireCount(conductor.wires, conductor.min_wires));
    // The area check is listed for each metal under ASTM B496; without a limit it comes out as not
    // held.
    if (settings.standard == Standard::AstmB496) {
        findings.checks.push_back(AtLeast(kAstmAreaCheck, area, astmLimit));
    }
    return findings;
}

}  // namespace conductor
