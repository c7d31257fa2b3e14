#pragma once
// The calculation sheet's cross-sections: the checks window's drawing of each die, side by
// side and labelled.

#include <span>

#include "core/conductor/chain_dies.h"
#include "core/conductor/checks_result.h"
#include "core/drawing.h"

namespace ui {

// One cell of width / 5 per die from the top left corner given, each drawing scaled to fit its
// cell above two lines of label; the whole is height high.
void DrawCrossSections(core::drawing::Page& page, std::span<const core::conductor::Die> dies,
                       const core::conductor::ChecksResult& result, core::drawing::Point topLeft,
                       double width, double height);

}  // namespace ui
