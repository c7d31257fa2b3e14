#pragma once
// The names of a plan request's choices, as files, command lines and people say them, and its
// construction as text.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "conductor/settings.h"

namespace conductor {

inline constexpr std::array<ChoiceName<WireChoice>, 3> kWireChoiceNames = {{
    {WireChoice::Range, "range", "any diameter from–to, on a step"},
    {WireChoice::Stock, "stock", "any of the diameters in stock"},
    {WireChoice::PerDie, "per-die", "one diameter per layer"},
}};
inline constexpr std::array<ChoiceName<WireSizes>, 3> kWireSizesNames = {{
    {WireSizes::One, "1", "one wire size"},
    {WireSizes::AtMostTwo, "2", "at most two wire sizes"},
    {WireSizes::Any, "any", "any wire sizes"},
}};

constexpr std::span<const ChoiceName<WireChoice>> NamesOf(WireChoice) {
    return kWireChoiceNames;
}
constexpr std::span<const ChoiceName<WireSizes>> NamesOf(WireSizes) {
    return kWireSizesNames;
}

// The construction's key for Auto, which chooses the layers from the size.
inline constexpr std::string_view kAutoLayers = "auto";

// "1+6+12"; empty for Auto.
std::string LayersText(const std::vector<int>& layers);

}  // namespace conductor
