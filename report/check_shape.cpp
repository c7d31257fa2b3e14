/*
 * Finds a check's quantity by comparing its name with a fixed table, in which several checks may
 * share one quantity.
 */
#include "report/check_shape.h"

#include "conductor/checks_result.h"
#include "conductor/plant_checks.h"

namespace report {
namespace {

struct NamedQuantity {
    std::string_view name;
    Quantity quantity;
};

// A check with a measured value needs its line here, or QuantityOfCheck answers Number for it.
// Names are compared as text, so they must match to the letter.
constexpr NamedQuantity kQuantities[] = {
    {conductor::kLayerFitCheck, Quantity::Coverage},
    {conductor::kResistanceCheck, Quantity::Resistance},
    {conductor::kMeasuredResistanceCheck, Quantity::Resistance},
    {conductor::kWireCountCheck, Quantity::Wires},
    {conductor::kAstmAreaCheck, Quantity::Area},
    {conductor::kAnnexCDiameterCheck, Quantity::Diameter},
    {conductor::kDiameterTargetCheck, Quantity::Diameter},
    {conductor::kMassTargetCheck, Quantity::Mass},
    {conductor::kCageCheck, Quantity::Wires},
};

}  // namespace

Quantity QuantityOfCheck(std::string_view name) {
    for (const NamedQuantity& named : kQuantities) {
        if (named.name == name) {
            return named.quantity;
        }
    }
    return Quantity::Number;
}

}  // namespace report
