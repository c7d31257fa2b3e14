#include "report/check_shape.h"

#include "conductor/checks_result.h"

namespace conductor {
namespace {

struct NamedQuantity {
    std::string_view name;
    Quantity quantity;
};

constexpr NamedQuantity kQuantities[] = {
    {kLayerFitCheck, Quantity::Coverage},
    {kResistanceCheck, Quantity::Resistance},
    {kMeasuredResistanceCheck, Quantity::Resistance},
    {kWireCountCheck, Quantity::Wires},
    {kAstmAreaCheck, Quantity::Area},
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

}  // namespace conductor
