#pragma once
// crcalc conductor's settings options, as typed: --standard, --material, --compaction,
// --nominal, --k, --measured R@T and the target: --target-diameter D|MIN-MAX, --target-mass and
// --mass-tolerance.

#include <optional>
#include <string>

#include "conductor/settings.h"

namespace cli {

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
