#include "conductor/band_check.h"

#include <algorithm>
#include <string>

namespace conductor {

Check WithinBand(std::string_view name, double value, double low, double high, double reference) {
    const double toLow = value - low;
    const double toHigh = high - value;
    const double margin = std::min(toLow, toHigh);
    return {std::string(name), value, toLow <= toHigh ? low : high, margin / reference * 100,
            margin >= 0 ? CheckResult::Pass : CheckResult::Fail};
}

Check NotHeldCheck(std::string_view name, std::optional<double> value) {
    return {std::string(name), value, std::nullopt, std::nullopt, CheckResult::NotHeld};
}

}  // namespace conductor
