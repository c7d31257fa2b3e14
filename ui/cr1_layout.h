#pragma once
// The layout of the calculation window as data: its labels and edit fields, in creation
// order, with positions, fonts, colours, Tags and tab order.

#include <array>
#include <string>
#include <vector>

#include "core/calculation_fields.h"
#include "platform/toolkit/types.h"

namespace ui::cr1 {

inline constexpr int kClientWidth = 1019;
inline constexpr int kClientHeight = 394;
inline constexpr int kLeft = 124;
inline constexpr int kTop = 180;
inline constexpr int kFieldWidth = 66;
inline constexpr int kFieldHeight = 21;

struct LabelLayout {
    std::string name;
    std::string caption;
    int left, top;
    toolkit::Font font;
    bool visible;
};

struct FieldLayout {
    core::CalculationField field;
    int left, top;
    toolkit::Font font;
    int tabOrder;  // -1: a read-only result field, no tab stop
};

// Label1 to Label61, the differential labels, then CapLab.
std::vector<LabelLayout> LabelLayouts();
// The 34 edit fields in creation order.
const std::array<FieldLayout, core::kCalculationFieldCount>& FieldLayouts();

}  // namespace ui::cr1
