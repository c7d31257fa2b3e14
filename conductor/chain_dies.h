#pragma once
// The dies that the checks take: those the calculation shows results for, with the values it
// parsed and stored, widened to double.

#include <cstdint>
#include <vector>

#include "core/die_chain.h"
#include "core/die_chain_values.h"

namespace conductor {

struct Die {
    double bore_diameter_mm;
    double wire_diameter_mm;
    std::int32_t wires;
};

// The stored 32-bit diameters, widened exactly (a typed 4.03 stays 4.03000020980835).
Die DieFrom(const core::DieValues& values);

// Die 1 up to the last valid die, as the calculation parses the fifteen input texts: the first
// missing or invalid die ends the chain. Empty when die 1 is not valid.
std::vector<Die> ValidDies(const core::ChainInputs& inputs);

}  // namespace conductor
