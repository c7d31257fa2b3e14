#pragma once
// crcalc conductor's settings options, as typed: --standard, --material, --compaction,
// --nominal, --k, --measured R@T and the target: --target-diameter D|MIN-MAX, --target-mass and
// --mass-tolerance.

#include <optional>
#include <string>
#include <string_view>

#include "conductor/settings.h"

namespace cli {

// Puts the choice whose key the text is into choice; a one-line problem naming the option and
// every key when the text is none; nothing to do without a text.
template <typename Choice>
std::optional<std::string> ApplyChoice(const std::optional<std::string>& text,
                                       std::string_view option, Choice& choice) {
    if (!text) {
        return std::nullopt;
    }
    if (const std::optional<Choice> parsed = conductor::ParseChoice<Choice>(*text)) {
        choice = *parsed;
        return std::nullopt;
    }
    std::string keys;
    // Unqualified, so that the names of choices declared after this header are found too.
    for (const conductor::ChoiceName<Choice>& name : NamesOf(Choice{})) {
        keys += (keys.empty() ? "" : ", ") + std::string(name.key);
    }
    return std::string(option) + ": \"" + *text + "\" is not one of " + keys;
}

struct ConductorOptionTexts {
    std::optional<std::string> standard, material, compaction, nominal, k, measured;
    std::optional<std::string> target_diameter, target_mass, mass_tolerance;
};

// Puts each given option over the settings (those of a settings file, or the defaults). A
// one-line problem when an option is not a value of its kind or the settings that result are
// out of range (the checks' own message: "k must be from 1.00 to 1.10, not 1.2"). A size kept in
// the settings that the standard or material given no longer names gives way to Auto: the
// warning why goes to sizeWarning.
std::optional<std::string> ApplyConductorOptions(const ConductorOptionTexts& options,
                                                 conductor::Settings& settings,
                                                 std::optional<std::string>* sizeWarning = nullptr);

}  // namespace cli
