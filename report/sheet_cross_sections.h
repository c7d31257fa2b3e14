#pragma once
// The calculation sheet's cross-sections: the checks window's drawing of each die, side by
// side, to one scale and labelled.

#include <span>
#include <string>

#include "conductor/chain_dies.h"
#include "conductor/checks_result.h"
#include "core/drawing.h"

namespace report {

// One cell of width / 5 per die from the top left corner given, above two lines of label, the
// whole height high; every die to the one scale at which the largest fits its cell, with its
// bore's diameter drawn across it and labelled in the bore's colour. Answers the scale ("2 : 1").
std::string DrawCrossSections(core::drawing::Page& page, std::span<const conductor::Die> dies,
                              const conductor::ChecksResult& result, core::drawing::Point topLeft,
                              double width, double height);

}  // namespace report
