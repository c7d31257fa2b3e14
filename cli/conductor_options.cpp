/*
 * Puts typed options over a set of conductor settings and reports the first problem as text.
 * ApplyConductorOptions goes through the choices, the nominal size, k, the measured resistance and
 * the target, then has the resulting settings checked as a whole. An option not given leaves its
 * setting alone, except that a kept size may give way to Auto. After a problem the settings may be
 * partly changed, so a caller must not go on with them.
 */
#include "cli/conductor_options.h"

#include "report/number_entry.h"

namespace cli {
namespace {

// Splits at the first '@': "0.19@30" gives 0.19 ohm/km and 30 degrees. Without an '@' both numbers
// stay empty, so every malformed text ends in the same message.
std::optional<std::string> ApplyMeasured(const std::string& text, conductor::Settings& settings) {
    const std::size_t at = text.find('@');
    const std::optional<double> ohms =
        at == std::string::npos ? std::nullopt
                                : report::ReadNumber(std::string_view(text).substr(0, at));
    const std::optional<double> celsius =
        at == std::string::npos ? std::nullopt
                                : report::ReadNumber(std::string_view(text).substr(at + 1));
    if (!ohms || !celsius) {
        return "--measured: \"" + text + "\" is not R@T (ohm/km at degrees Celsius, as 0.19@30)";
    }
    settings.measured = conductor::MeasuredResistance{*ohms, *celsius};
    return std::nullopt;
}

std::optional<std::string> ApplyTarget(const ConductorOptionTexts& options,
                                       conductor::Target& target) {
    if (const std::optional<std::string>& text = options.target_diameter) {
        // A single number makes a band with equal ends: 11.8 becomes 11.8 to 11.8. Only a text
        // that is not one number is tried as a range.
        if (const std::optional<double> value = report::ReadNumber(*text)) {
            target.diameter = conductor::DiameterBand{*value, *value};
        } else if (const std::optional<report::NumberRange> band = report::ReadRange(*text)) {
            target.diameter = conductor::DiameterBand{band->low, band->high};
        } else {
            return "--target-diameter: \"" + *text +
                   "\" is not a diameter in mm or a band of two (as 11.8 or 11.6-12.0)";
        }
    }
    if (const std::optional<std::string>& text = options.target_mass) {
        const std::optional<double> mass = report::ReadNumber(*text);
        if (!mass) {
            return "--target-mass: \"" + *text + "\" is not a number";
        }
        // A new mass keeps the tolerance already in the settings and takes the default only where
        // no mass was set before.
        target.mass =
            conductor::ReferenceMass{*mass, target.mass ? target.mass->tolerance_percent
                                                        : conductor::kDefaultMassTolerancePercent};
    }
    // Must follow the mass, since the tolerance is kept inside the reference mass; that mass may
    // come from --target-mass or from the settings.
    if (const std::optional<std::string>& text = options.mass_tolerance) {
        const std::optional<double> tolerance = report::ReadNumber(*text);
        if (!tolerance) {
            return "--mass-tolerance: \"" + *text + "\" is not a number";
        }
        if (!target.mass) {
            return "--mass-tolerance needs a reference mass: give --target-mass";
        }
        target.mass->tolerance_percent = *tolerance;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ApplyConductorOptions(const ConductorOptionTexts& options,
                                                 conductor::Settings& settings,
                                                 std::optional<std::string>* sizeWarning) {
    // Taken before the choices below can change settings.standard, as SizeGivesWayToAuto is given
    // the standard from before the options.
    const conductor::Standard sizeStandard = settings.standard;
    // All three choices are applied while the list is built, before the loop looks for the first
    // problem.
    for (const std::optional<std::string>& problem :
         {ApplyChoice(options.standard, "--standard", settings.standard),
          ApplyChoice(options.material, "--material", settings.material),
          ApplyChoice(options.compaction, "--compaction", settings.compaction)}) {
        if (problem) {
            return problem;
        }
    }
    // A nominal typed now replaces the kept size, so nothing has to give way. Otherwise the call
    // is made even without sizeWarning, because it also adjusts the settings; only the message is
    // optional.
    if (options.nominal) {
        settings.nominal = *options.nominal;
    } else if (std::optional<std::string> warning =
                   conductor::SizeGivesWayToAuto(settings, sizeStandard);
               warning && sizeWarning) {
        *sizeWarning = std::move(warning);
    }
    if (options.k) {
        const std::optional<double> k = report::ReadNumber(*options.k);
        if (!k) {
            return "--k: \"" + *options.k + "\" is not a number";
        }
        settings.k = *k;
    }
    if (options.measured) {
        if (std::optional<std::string> problem = ApplyMeasured(*options.measured, settings)) {
            return problem;
        }
    }
    if (std::optional<std::string> problem = ApplyTarget(options, settings.target)) {
        return problem;
    }
    return conductor::SettingsError(settings);
}

}  // namespace cli
