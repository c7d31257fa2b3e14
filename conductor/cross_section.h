#pragma once
// The cross-section of the strand at a die, as a drawing: the core leaving the die before as
// one disc (at die 1 the die's own wires, in their hexagonal rings or on one ring), the wires
// joining at the die as circles evenly on the circle of diameter core + wire, and the bore as
// an outline over them, so that the bite of the die shows.

#include <span>

#include "conductor/chain_dies.h"
#include "conductor/checks_result.h"
#include "core/drawing.h"

namespace conductor {

// The drawing of die `index` (0 for die 1) of the dies the result was checked from; an empty
// drawing when there is no such die.
core::drawing::Drawing CrossSection(std::span<const Die> dies, const ChecksResult& result,
                                    std::size_t index);

}  // namespace conductor
