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
    std::string targetDiameter;  // "11.8", or a band "11.6–12"
    std::string targetMass;
    std::string massTolerancePercent;
};

SettingsTexts TextsOf(const conductor::Settings& settings);

struct SettingsEntry {
    std::optional<conductor::Settings> settings;
    std::string problem;  // one line, when there are no settings
};

// The typed values over the chosen ones; a resistance measured without a temperature was
// measured at 20 °C, and a reference mass without a tolerance has 3 %. A target diameter is a
// value or a band of two parted by "-" or "–". A point or the user's decimal separator
// separates the decimals.
SettingsEntry ReadSettingsTexts(conductor::Settings chosen, const SettingsTexts& texts,
                                char decimalSeparator);

}  // namespace ui
