/*
 * Runs the chain's calculation die by die and keeps the results as Die records.
 */
#include "conductor/chain_dies.h"

#include <optional>

namespace conductor {

Die DieFrom(const core::DieValues& values) {
    return {values.boreDiameter, values.wireDiameter, values.wireCount};
}

std::vector<Die> ValidDies(const core::ChainInputs& inputs) {
    std::vector<Die> dies;
    std::optional<core::DieValues> previous;
    for (const core::DieInputTexts& texts : inputs) {
        // Each die is computed from the one before it; die 1 has none and gets a null pointer.
        previous = ComputeDieValues(texts, previous ? &*previous : nullptr, core::kPiValue);
        if (!previous) {
            break;
        }
        dies.push_back(DieFrom(*previous));
    }
    return dies;
}

}  // namespace conductor
