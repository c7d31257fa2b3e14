#pragma once
// The results of a die chain as the calculation window shows them after one calculation
// tick from its inputs, die by die.

#include <array>
#include <string>

#include "core/calculation_file.h"
#include "core/die_chain.h"

namespace cli {

struct ResultText {
    std::string text;  // as the window writes it (" 0.750"); empty when the field is cleared
    bool red = false;  // shown in red: a ratio of 1 or more
    bool operator==(const ResultText&) const = default;
};

struct DieRow {
    core::DieInputTexts inputs;
    ResultText wireArea, boreArea, ratio;
    ResultText differential;  // with the die before it; always empty for die 1
};

using ChainRows = std::array<DieRow, core::kDieCount>;

// Runs core::CalculateDieChain with the decimal separator on result fields that start empty,
// and gathers the fields of each die.
ChainRows CalculateRows(const core::ChainInputs& inputs, char decimalSeparator = '.');

// The 34 field texts the window holds after that tick: the inputs and the results.
core::FieldTexts CalculationFieldTexts(const core::ChainInputs& inputs, char decimalSeparator);

// The dies that show and csv list: those of the die count, then every later die as long as it
// has results, since the window calculates them though it hides their columns.
int ListedDieCount(const ChainRows& rows, int dieCount);

}  // namespace cli
