#pragma once
// The layout of the calculation window as data: its labels and edit fields, in creation
// order, with positions, fonts, colours, Tags and tab order.

#include <vector>

#include "platform/toolkit/layout.h"

namespace ui {
class TCompact1;
}

namespace ui::cr1 {

inline constexpr int kClientWidth = 1019;
inline constexpr int kClientHeight = 394;
inline constexpr int kLeft = 124;
inline constexpr int kTop = 180;

// Label1 to Label61, the differential labels and CapLab, then the 34 edit fields.
const std::vector<toolkit::ControlLayout<TCompact1>>& Layout();

}  // namespace ui::cr1
