#pragma once
// How every face writes each quantity of the checks (the checks window, the calculation sheet,
// crcalc and the planner): the value in its quantity's shape, with the marks of no value and of
// an approximate value.

#include <optional>
#include <string>
#include <string_view>

#include "conductor/quantity.h"

namespace report {

// The quantities with their units and decimals are the conductor's, since its warnings write
// them too; the marks are the faces'.
using conductor::Quantity;

// The windows and the sheet write "–" for no value and "≈" before an approximate one; crcalc
// writes the ASCII "-" and "~", for terminals and spreadsheets.
enum class Marks { Typeset, Ascii };

constexpr std::string_view NoValueMark(Marks marks) {
    return marks == Marks::Ascii ? "-" : "–";
}

constexpr std::string_view ApproximateMark(Marks marks) {
    return marks == Marks::Ascii ? "~" : "≈";
}

// The value to the quantity's decimals, after the approximate mark when it is approximate;
// no value is the no-value mark.
std::string Shaped(Quantity quantity, const std::optional<double>& value, Marks marks,
                   bool approximate = false);

}  // namespace report
