/*
 * Answers what depends on the metal, partly from constants and partly from a row of the IEC 60228
 * table. Only the resistivity of coated copper needs both, so it alone can be missing.
 */
#include "conductor/material.h"

namespace conductor {
namespace {

constexpr double kCopperResistivity = 17.241;
constexpr double kAluminiumResistivity = 28.264;
constexpr double kCopperDensity = 8.89;
constexpr double kAluminiumDensity = 2.703;

}  // namespace

std::optional<double> Resistivity20(Material material, const Iec60228Row* row) {
    switch (material) {
        case Material::Copper:
            return kCopperResistivity;
        case Material::Aluminium:
            return kAluminiumResistivity;
        case Material::CopperCoated:
            break;
    }
    if (row == nullptr || !row->r20_max_cu_coated || !row->r20_max_cu_plain) {
        return std::nullopt;
    }
    // At 95 mm² this gives 17.241 × 0.195 / 0.193, about 17.42.
    return kCopperResistivity * *row->r20_max_cu_coated / *row->r20_max_cu_plain;
}

double Density(Material material) {
    // Coated copper counts with the density of plain copper.
    return material == Material::Aluminium ? kAluminiumDensity : kCopperDensity;
}

double TemperatureFactor(Material material, double celsius) {
    if (material == Material::Aluminium) {
        // The factor is 1 at 20 °C and falls as the metal gets warmer: copper measured at 30 °C
        // gives 254.5 / 264.5, about 0.962.
        return 248.0 / (228.0 + celsius);
    }
    return 254.5 / (234.5 + celsius);
}

std::optional<double> MaxResistance(const Iec60228Row& row, Material material) {
    switch (material) {
        case Material::Copper:
            return row.r20_max_cu_plain;
        case Material::CopperCoated:
            return row.r20_max_cu_coated;
        case Material::Aluminium:
            return row.r20_max_al;
    }
    // Reached only by a value that is none of the enumerators.
    return std::nullopt;
}

WireCountCell MinWires(const Iec60228Row& row, Material material, bool compacted) {
    if (material == Material::Aluminium) {
        return compacted ? row.min_wires_compacted_al : row.min_wires_circular_al;
    }
    return compacted ? row.min_wires_compacted_cu : row.min_wires_circular_cu;
}

}  // namespace conductor
