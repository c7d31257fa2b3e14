/*
 * Looks a check up by its exact name in a small constant table and returns the unit and decimals
 * its figures are shown with.
 */
#include "core/conductor/check_shape.h"

#include "core/conductor/checks_result.h"

namespace core::conductor {
namespace {

struct NamedShape {
    std::string_view name;
    CheckShape shape;
};

// Keyed by the shared name constants, so rewording one of them keeps its row matched.
constexpr NamedShape kShapes[] = {
    {kLayerFitCheck, {"%", 2}},
    {kResistanceCheck, {"Ω/km", 5}},
    {kMeasuredResistanceCheck, {"Ω/km", 5}},
    {kWireCountCheck, {"wires", 0}},
    {kAstmAreaCheck, {"mm²", 3}},
};

}  // namespace

CheckShape ShapeOfCheck(std::string_view name) {
    for (const NamedShape& named : kShapes) {
        if (named.name == name) {
            return named.shape;
        }
    }
    return {"", 2};
}

}  // namespace core::conductor
