#include "ui/conductor/settings_entry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "conductor/text_format.h"

namespace ui {

namespace {

constexpr double kMeasuringCelsiusUnsaid = 20;

std::string TextOf(const std::optional<double>& value, double factor = 1) {
    return value ? conductor::Shortest(*value * factor) : std::string{};
}

// A number as typed; nothing for an empty text, a problem for one that is no number.
struct Typed {
    std::optional<double> value;
    bool bad = false;
};

Typed Parse(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        return {std::nullopt, true};
    }
    return {value};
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

SettingsEntry ReadSettingsTexts(conductor::Settings chosen, const SettingsTexts& texts) {
    struct Field {
        const char* name;
        const std::string& text;
        Typed typed;
    };
    Field fields[] = {
        {"stranding factor", texts.k, Parse(texts.k)},
        {"measured resistance", texts.measuredOhmPerKm, Parse(texts.measuredOhmPerKm)},
        {"measuring temperature", texts.measuredCelsius, Parse(texts.measuredCelsius)},
        {"least fill", texts.fillMinPercent, Parse(texts.fillMinPercent)},
        {"largest fill", texts.fillMaxPercent, Parse(texts.fillMaxPercent)},
        {"largest diameter reduction", texts.reductionMaxPercent, Parse(texts.reductionMaxPercent)},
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
