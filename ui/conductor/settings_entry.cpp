#include "ui/conductor/settings_entry.h"

#include "conductor/text_format.h"
#include "report/number_entry.h"

namespace ui {

namespace {

constexpr double kMeasuringCelsiusUnsaid = 20;

std::string TextOf(const std::optional<double>& value, double factor = 1) {
    return value ? conductor::Shortest(*value * factor) : std::string{};
}

}  // namespace

SettingsTexts TextsOf(const conductor::Settings& settings) {
    const auto& limits = settings.limits;
    return {conductor::Shortest(settings.k),
            settings.measured ? conductor::Shortest(settings.measured->ohm_per_km) : "",
            settings.measured ? conductor::Shortest(settings.measured->celsius) : "",
            TextOf(limits.fill_min, 100),
            TextOf(limits.fill_max, 100),
            TextOf(limits.diameter_reduction_max_percent),
            settings.description};
}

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
    Field fields[] = {
        {"stranding factor", texts.k, typed(texts.k)},
        {"measured resistance", texts.measuredOhmPerKm, typed(texts.measuredOhmPerKm)},
        {"measuring temperature", texts.measuredCelsius, typed(texts.measuredCelsius)},
        {"least fill", texts.fillMinPercent, typed(texts.fillMinPercent)},
        {"largest fill", texts.fillMaxPercent, typed(texts.fillMaxPercent)},
        {"largest diameter reduction", texts.reductionMaxPercent, typed(texts.reductionMaxPercent)},
    };
    for (const Field& field : fields) {
        if (field.typed.bad) {
            return {std::nullopt,
                    std::string(field.name) + ": \"" + field.text + "\" is no number"};
        }
    }
    if (!fields[0].typed.value) {
        return {std::nullopt, "stranding factor: a value is needed"};
    }
    chosen.k = *fields[0].typed.value;
    chosen.measured.reset();
    if (fields[1].typed.value) {
        chosen.measured = conductor::MeasuredResistance{
            *fields[1].typed.value, fields[2].typed.value.value_or(kMeasuringCelsiusUnsaid)};
    }
    const auto share = [](const std::optional<double>& percent) -> std::optional<double> {
        return percent ? std::optional<double>(*percent / 100) : std::nullopt;
    };
    chosen.limits = {share(fields[3].typed.value), share(fields[4].typed.value),
                     fields[5].typed.value};
    chosen.description = texts.description;
    if (const std::optional<std::string> error = conductor::SettingsError(chosen)) {
        return {std::nullopt, *error};
    }
    return {std::move(chosen), {}};
}

}  // namespace ui
