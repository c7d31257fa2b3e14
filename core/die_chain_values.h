#pragma once
// The values of one die as the die-chain calculation computes and stores them. Used by
// CalculateDieChain and by tests that check the stored 32-bit values.

#include <cstdint>
#include <optional>

#include "core/die_chain.h"

namespace core {

struct DieValues {
    float boreDiameter;
    float wireDiameter;
    std::int32_t wireCount;
    float boreArea;
    float newWireArea;
    float totalWireArea;
    float ratio;  // CR
};

// The values of a die from its (untrimmed) input texts; previous is the die before it, or
// nullptr for die 1. Nothing when the die is missing or invalid, including a die whose values
// leave the 32-bit float range.
std::optional<DieValues> ComputeDieValues(const DieInputTexts& texts, const DieValues* previous,
                                          float piValue);

// The DCR between two neighbouring dies; nothing when their bore areas differ by 0.001 or less.
std::optional<float> ComputeDifferential(const DieValues& previous, const DieValues& current);

}  // namespace core
