/*
 * Turns a value and its limits into a Check record, pass or fail following from the sign of one
 * margin.
 */
#include "conductor/band_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace conductor {

Check WithinBand(std::string_view name, double value, double low, double high, double reference,
                 double slack) {
    const double toLow = value - low;
    const double toHigh = high - value;
    double margin = std::min(toLow, toHigh);
    // Snapping to zero has to come before the sign is tested: 11.8000002 against a high of 11.8
    // gives about -2e-7, within a slack of 1.4e-6, so it passes with margin 0.
    if (std::abs(margin) <= slack) {
        margin = 0;
    }
    return {std::string(name), value, toLow <= toHigh ? low : high, margin / reference * 100,
            margin >= 0 ? CheckResult::Pass : CheckResult::Fail};
}

double KeptDiameterSlack(double mm) {
    return std::abs(mm) * std::numeric_limits<float>::epsilon();
}

Check NotHeldCheck(std::string_view name, std::optional<double> value) {
    return {std::string(name), value, std::nullopt, std::nullopt, CheckResult::NotHeld};
}

}  // namespace conductor
