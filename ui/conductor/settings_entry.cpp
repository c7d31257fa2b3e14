/*
 * Formats conductor settings as texts for entry fields and builds settings back from such texts.
 * ReadSettingsTexts starts from the settings passed in, parses the typed fields, overwrites the
 * members they cover and has SettingsError judge the result. It stops at the first problem and
 * returns one message without settings. Fills are shares in the settings but percentages in the
 * texts, so both directions convert by 100.
 */
#include "ui/conductor/settings_entry.h"

#include "conductor/text_format.h"
#include "report/number_entry.h"

namespace ui {

namespace {

// Assumed when a resistance is typed without its temperature.
constexpr double kMeasuringCelsiusUnsaid = 20;

constexpr std::string_view kEnDash = "–";

// The factor turns a stored share into the percentage shown: 0.9 with a factor of 100 gives "90".
// An unset value stays blank.
std::string TextOf(const std::optional<double>& value, double factor = 1) {
    return value ? conductor::Shortest(*value * factor) : std::string{};
}

// A band with equal ends shows as one number, which ReadBand turns back into equal ends.
std::string BandText(const std::optional<conductor::DiameterBand>& band) {
    if (!band) {
        return {};
    }
    if (band->min_mm == band->max_mm) {
        return conductor::Shortest(band->min_mm);
    }
    return conductor::Shortest(band->min_mm) + std::string(kEnDash) +
           conductor::Shortest(band->max_mm);
}

// Tells three outcomes apart: a band, a blank text (no band, bad false) and an unreadable one (no
// band, bad true).
struct BandEntry {
    std::optional<conductor::DiameterBand> band;  // nothing when only blanks are typed
    bool bad = false;
};

// Tries the text as a single number first, so "11.8" becomes a band from 11.8 to 11.8, and as a
// range after that. The text is taken by value because the dash in it is rewritten.
BandEntry ReadBand(std::string text, char decimalSeparator) {
    const report::OptionalNumber one = report::ReadOptionalNumber(text, decimalSeparator);
    if (!one.bad) {
        if (!one.value) {
            return {};
        }
        return {conductor::DiameterBand{*one.value, *one.value}};
    }
    // Swaps the three bytes of the first en dash for one hyphen before ReadRange sees the text:
    // "11.6–12.0" becomes "11.6-12.0".
    if (const std::size_t dash = text.find(kEnDash); dash != std::string::npos) {
        text.replace(dash, kEnDash.size(), 1, '-');
    }
    if (const std::optional<report::NumberRange> range =
            report::ReadRange(text, decimalSeparator)) {
        return {conductor::DiameterBand{range->low, range->high}};
    }
    return {std::nullopt, true};
}

}  // namespace

SettingsTexts TextsOf(const conductor::Settings& settings) {
    const auto& limits = settings.limits;
    // Filled by position, in the order of the members of SettingsTexts. Without a reference mass
    // the tolerance still shows its default, whereas the temperature is blank without a
    // measurement.
    return {conductor::Shortest(settings.k),
            settings.measured ? conductor::Shortest(settings.measured->ohm_per_km) : "",
            settings.measured ? conductor::Shortest(settings.measured->celsius) : "",
            TextOf(limits.fill_min, 100),
            TextOf(limits.fill_max, 100),
            TextOf(limits.diameter_reduction_max_percent),
            settings.description,
            BandText(settings.target.diameter),
            settings.target.mass ? conductor::Shortest(settings.target.mass->kg_per_km) : "",
            conductor::Shortest(settings.target.mass ? settings.target.mass->tolerance_percent
                                                     : conductor::kDefaultMassTolerancePercent)};
}

// The settings are a copy, so members that no field covers keep their values, and a failure leaves
// the caller's settings as they were.
SettingsEntry ReadSettingsTexts(conductor::Settings chosen, const SettingsTexts& texts,
                                char decimalSeparator) {
    const auto typed = [decimalSeparator](const std::string& text) {
        return report::ReadOptionalNumber(text, decimalSeparator);
    };
    struct Field {
        const char* name;
        const std::string& text;
        report::OptionalNumber typed;
    };
    // The code below picks these by index, so a field added in between shifts the numbers used
    // there.
    Field fields[] = {
        {"stranding factor", texts.k, typed(texts.k)},
        {"measured resistance", texts.measuredOhmPerKm, typed(texts.measuredOhmPerKm)},
        {"measuring temperature", texts.measuredCelsius, typed(texts.measuredCelsius)},
        {"least fill", texts.fillMinPercent, typed(texts.fillMinPercent)},
        {"largest fill", texts.fillMaxPercent, typed(texts.fillMaxPercent)},
        {"largest diameter reduction", texts.reductionMaxPercent, typed(texts.reductionMaxPercent)},
        {"reference mass", texts.targetMass, typed(texts.targetMass)},
        {"mass tolerance", texts.massTolerancePercent, typed(texts.massTolerancePercent)},
    };
    // Runs before any value is used: past this loop, a field without a value was left blank.
    for (const Field& field : fields) {
        if (field.typed.bad) {
            return {std::nullopt,
                    std::string(field.name) + ": \"" + field.text + "\" is no number"};
        }
    }
    const BandEntry band = ReadBand(texts.targetDiameter, decimalSeparator);
    if (band.bad) {
        return {std::nullopt, "target diameter: \"" + texts.targetDiameter +
                                  "\" is no diameter or band of two (11.8 or 11.6–12.0)"};
    }
    // The one number that may not be blank; the others are optional or have a default.
    if (!fields[0].typed.value) {
        return {std::nullopt, "stranding factor: a value is needed"};
    }
    chosen.k = *fields[0].typed.value;
    // Cleared first, so a blank resistance removes an earlier measurement. A temperature typed
    // without a resistance is then dropped.
    chosen.measured.reset();
    if (fields[1].typed.value) {
        chosen.measured = conductor::MeasuredResistance{
            *fields[1].typed.value, fields[2].typed.value.value_or(kMeasuringCelsiusUnsaid)};
    }
    // Undoes the factor of 100 in TextsOf: 90 becomes 0.9, and a blank stays unset.
    const auto share = [](const std::optional<double>& percent) -> std::optional<double> {
        return percent ? std::optional<double>(*percent / 100) : std::nullopt;
    };
    chosen.limits = {share(fields[3].typed.value), share(fields[4].typed.value),
                     fields[5].typed.value};
    chosen.target.diameter = band.band;
    // A blank mass likewise removes the earlier reference, and a tolerance typed without a mass
    // goes unused.
    chosen.target.mass.reset();
    if (fields[6].typed.value) {
        chosen.target.mass = conductor::ReferenceMass{
            *fields[6].typed.value,
            fields[7].typed.value.value_or(conductor::kDefaultMassTolerancePercent)};
    }
    chosen.description = texts.description;
    // Comes last because it takes the settings as a whole, with the new values already in place.
    if (const std::optional<std::string> error = conductor::SettingsError(chosen)) {
        return {std::nullopt, *error};
    }
    return {std::move(chosen), {}};
}

}  // namespace ui
