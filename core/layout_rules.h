#pragma once
// The arithmetic of the window layout: scaled pixel values and the die-count table.

#include <array>

#include "core/title_rules.h"

namespace core {

// The two display sizes and the factors that move between them (0.8 as a 32-bit float).
inline constexpr float kNormalScale = 1.0f;
inline constexpr float kLargeScale = 1.25f;
inline constexpr float kEnlargeStep = 1.25f;
inline constexpr float kReduceStep = 0.8f;

// value times factor, formed exactly and rounded to the nearest integer, halves to even.
int ScaledValue(int value, float factor);

// What choosing a die count does to the calculation window, before scaling.
struct DieCountLayout {
    int width;       // outer width of the calculation window
    int labelLimit;  // labels just right of this position are hidden
    const char* caption;
};

inline constexpr int kMinDies = 1;
inline constexpr int kMaxDies = 5;
inline constexpr int kCutOffBand = 50;

// For a die count of 1 to 5.
const DieCountLayout& LayoutForDieCount(int dieCount);
int WindowWidthFor(int dieCount, float scaleLevel);
int LabelLimitFor(int dieCount, float scaleLevel);
int CutOffBandFor(float scaleLevel);

}  // namespace core
