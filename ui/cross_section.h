#pragma once
// The cross-section of one die: the bore, and the strand that enters it with its wires by layer,
// as a drawing. The checks window and the calculation sheet both draw it with this code.

#include "core/conductor/checks_result.h"
#include "core/drawing.h"

namespace ui {

// Draws die number die (1 to 5) of the result centred at centre, the larger of bore and strand
// filling a circle of the radius given, with its label below it.
void DrawCrossSection(core::drawing::Page& page, const core::conductor::ChecksResult& result,
                      int die, core::drawing::Point centre, double radius_mm);

}  // namespace ui
