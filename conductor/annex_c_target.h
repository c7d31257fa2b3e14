#pragma once
// A plan's target diameter taken from IEC 60228 Annex C: the band of the size being planned.

#include <string>
#include <variant>

#include "conductor/band.h"
#include "conductor/settings.h"

namespace conductor {

// The band the annex gives for the settings' size, or why it gives none ("IEC 60228 Annex C
// holds no diameter for 1000 mm²"): under ASTM B496, for a circular conductor, for a size the
// annex leaves out.
std::variant<DiameterBand, std::string> AnnexCTarget(const Settings& settings);

}  // namespace conductor
