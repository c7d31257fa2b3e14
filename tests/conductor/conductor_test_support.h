#pragma once
// Helpers of the conductor tests: chains of a given metal area, and finding a check by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "conductor/conductor_checks.h"

namespace conductor::testing_support {

// One die that closes 19 wires onto a bore of exactly that area: the metal leaving it is the
// bore's area.
inline std::vector<Die> ChainOfArea(double area_mm2) {
    const double bore = std::sqrt(4 * area_mm2 / std::numbers::pi);
    return {{bore, bore / 4, 19}};  // 19 wires of D/4: CR 19/16, strand 5D/4
}

inline const Check& FindCheck(const ChecksResult& result, std::string_view name) {
    const auto found = std::find_if(result.checks.begin(), result.checks.end(),
                                    [name](const Check& check) { return check.name == name; });
    if (found == result.checks.end()) {
        ADD_FAILURE() << "no check " << name;
        static const Check kMissing{};
        return kMissing;
    }
    return *found;
}

inline bool HasCheck(const ChecksResult& result, std::string_view name) {
    return std::any_of(result.checks.begin(), result.checks.end(),
                       [name](const Check& check) { return check.name == name; });
}

}  // namespace conductor::testing_support
