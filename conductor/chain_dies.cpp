#include "conductor/chain_dies.h"

#include <optional>

namespace core::conductor {

Die DieFrom(const DieValues& values) {
    return {values.boreDiameter, values.wireDiameter, values.wireCount};
}

std::vector<Die> ValidDies(const ChainInputs& inputs) {
    std::vector<Die> dies;
    std::optional<DieValues> previous;
    for (const DieInputTexts& texts : inputs) {
        previous = ComputeDieValues(texts, previous ? &*previous : nullptr, kPiValue);
        if (!previous) {
            break;
        }
        dies.push_back(DieFrom(*previous));
    }
    return dies;
}

}  // namespace core::conductor
