#pragma once
// How a check's value and limit are shown: the unit and the decimals, the same in the checks
// window, crcalc and the calculation sheet.

#include <string_view>

namespace core::conductor {

struct CheckShape {
    std::string_view unit;
    int decimals;
};

// The shape of the check of that name; a check not named here shows two decimals, no unit.
CheckShape ShapeOfCheck(std::string_view name);

}  // namespace core::conductor
