#include "core/layout_rules.h"

#include <cmath>
#include <stdexcept>

namespace core {

int ScaledValue(int value, float factor) {
    // A 24-bit integer times a 24-bit significand is exact in a double; rint rounds halves
    // to even in the default rounding mode.
    const double product = static_cast<double>(static_cast<float>(value)) * factor;
    return static_cast<int>(std::rint(product));
}

const DieCountLayout& LayoutForDieCount(int dieCount) {
    // Five dies use 1023 rather than 1050, so the window fits a screen 1024 pixels wide.
    static const std::array<DieCountLayout, kMaxDies> layouts = {{
        {250, 190, kShortCaption},
        {450, 390, kLongCaption},
        {650, 590, kLongCaption},
        {850, 790, kLongCaption},
        {1023, 1050, kLongCaption},
    }};
    if (dieCount < kMinDies || dieCount > kMaxDies) {
        throw std::out_of_range("die count outside 1 to 5");
    }
    return layouts[dieCount - 1];
}

int WindowWidthFor(int dieCount, float scaleLevel) {
    return ScaledValue(LayoutForDieCount(dieCount).width, scaleLevel);
}

int LabelLimitFor(int dieCount, float scaleLevel) {
    return ScaledValue(LayoutForDieCount(dieCount).labelLimit, scaleLevel);
}

int CutOffBandFor(float scaleLevel) {
    return ScaledValue(kCutOffBand, scaleLevel);
}

}  // namespace core
