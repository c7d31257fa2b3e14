#pragma once
// The die-chain calculation: from the fifteen input texts to the list of field operations
// that bring the nineteen result fields up to date.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/calculation_fields.h"

namespace core {

enum class ResultColour { Black, Red };

struct FieldOperation {
    enum class Kind { SetText, SetColour, Clear };
    Kind kind;
    CalculationField field;
    std::string text;                           // SetText only
    ResultColour colour = ResultColour::Black;  // SetColour only

    bool operator==(const FieldOperation&) const = default;
};

struct DieInputTexts {
    std::string bore, wire, count;
};

using ChainInputs = std::array<DieInputTexts, kDieCount>;

// 3.14159 held as a 32-bit float (bit pattern 0x40490FD0).
inline constexpr float kPiValue = 3.14159f;

std::vector<FieldOperation> CalculateDieChain(const ChainInputs& inputs, float piValue,
                                              char decimalSeparator);

}  // namespace core
