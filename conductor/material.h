#pragma once
// What the checks take from the metal: its resistivity, density and temperature factor, and the
// columns of the IEC 60228 table that belong to it.

#include <optional>

#include "conductor/iec60228_table.h"
#include "conductor/settings.h"

namespace conductor {

// ohm·mm²/km at 20 °C. Metal-coated copper is plain copper's 17.241 times the table's ratio of
// coated to plain maximum at the size checked; nothing when the table holds no such ratio.
std::optional<double> Resistivity20(Material material, const Iec60228Row* row);

// g/cm³, which makes mm² into kg/km.
double Density(Material material);

// The factor that brings a resistance measured at that temperature to 20 °C (IEC 60228 Annex B).
double TemperatureFactor(Material material, double celsius);

std::optional<double> MaxResistance(const Iec60228Row& row, Material material);

// Metal-coated copper takes the copper wire counts.
WireCountCell MinWires(const Iec60228Row& row, Material material, bool compacted);

}  // namespace conductor
