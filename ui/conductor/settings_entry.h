#pragma once
// The conductor settings as the checks window's fields hold them: the texts of the numbers,
// and back from the texts to settings, with a message for a text that is no valid value.

#include <optional>
#include <string>

#include "conductor/settings.h"

namespace ui {

// The texts of the settings that are typed; an empty text is a value not given.
struct SettingsTexts {
    std::string k;
    std::string measuredOhmPerKm;
    std::string measuredCelsius;
    std::string fillMinPercent;
    std::string fillMaxPercent;
    std::string reductionMaxPercent;
    std::string description;
};

SettingsTexts TextsOf(const conductor::Settings& settings);

struct SettingsEntry {
    std::optional<conductor::Settings> settings;
    std::string problem;  // one line, when there are no settings
};

// The typed values over the chosen ones; a resistance measured without a temperature was
// measured at 20 °C. A point or the user's decimal separator separates the decimals.
SettingsEntry ReadSettingsTexts(conductor::Settings chosen, const SettingsTexts& texts,
                                char decimalSeparator);

}  // namespace ui
