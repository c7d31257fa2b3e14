/*
 * Draws a row of die cross-sections on a sheet page, each in its own cell with two lines of label
 * below. DrawCrossSections gets each die's drawing at its own size, works out the scale and
 * position that fit the cell, and has PlaceShapes copy the shapes over before it adds the labels
 * at a fixed text size.
 */
#include "ui/sheet_cross_sections.h"

#include <algorithm>
#include <string>

#include "core/calculation_fields.h"
#include "core/conductor/cross_section.h"
#include "core/conductor/text_format.h"

namespace ui {

namespace {

using core::drawing::Page;
using core::drawing::Point;

constexpr double kLabel_mm = 2.5;  // 7.1 pt
// Two lines at 1.2 times the text height: 2 × 2.5 × 1.2 = 6 mm.
constexpr double kLabelRows_mm = 2 * kLabel_mm * 1.2;

// The shapes of the source page scaled by the factor and moved to the point; its texts are
// left out, since at the sheet's scale they would be too small to read.
void PlaceShapes(Page& target, const Page& source, Point at, double scale) {
    const auto moved = [&](Point point) {
        return Point{at.x + point.x * scale, at.y + point.y * scale};
    };
    // Each shape is taken as a copy, so the source page stays unchanged. Radii and line widths are
    // scaled along with the points, or outlines would look too heavy on the smaller drawing.
    for (core::drawing::Fill fill : source.fills) {
        std::transform(fill.corners.begin(), fill.corners.end(), fill.corners.begin(), moved);
        target.fills.push_back(std::move(fill));
    }
    for (core::drawing::Circle circle : source.circles) {
        circle.centre = moved(circle.centre);
        circle.radius_mm *= scale;
        circle.outline_width_mm *= scale;
        target.circles.push_back(circle);
    }
    for (core::drawing::Line line : source.lines) {
        line.from = moved(line.from);
        line.to = moved(line.to);
        line.width_mm *= scale;
        target.lines.push_back(line);
    }
}

void Label(Page& page, double x, double y, std::string text) {
    page.texts.push_back({{x, y}, std::move(text), kLabel_mm, {}});
}

}  // namespace

void DrawCrossSections(Page& page, std::span<const core::conductor::Die> dies,
                       const core::conductor::ChecksResult& result, Point topLeft, double width,
                       double height) {
    // The cell width does not depend on how many dies are given, so fewer dies leave the right end
    // of the row empty.
    const double cell = width / core::kDieCount;
    const double drawingHeight = height - kLabelRows_mm;
    for (std::size_t index = 0; index < dies.size() && index < result.dies.size(); ++index) {
        const core::drawing::Drawing drawing = core::conductor::CrossSection(dies, result, index);
        if (drawing.pages.empty()) {
            continue;
        }
        const Page& source = drawing.pages.front();
        // The smaller ratio fits both directions without distortion, and the 4 mm taken off leave
        // at least 2 mm on either side. With a cell of 34 mm, 30 mm of drawing height and a source
        // of 60 × 50 mm, the ratios are 0.5 and 0.6, so 0.5 is used.
        const double scale =
            std::min((cell - 4) / source.width_mm, drawingHeight / source.height_mm);
        const double left = topLeft.x + cell * static_cast<double>(index);
        // Centred across the cell but set on its lower edge, so that drawings of different heights
        // share one base line.
        PlaceShapes(page, source,
                    {left + (cell - source.width_mm * scale) / 2,
                     topLeft.y + drawingHeight - source.height_mm * scale},
                    scale);
        const core::conductor::Die& die = dies[index];
        // The label rows lie 2.75 mm and 5.75 mm below the drawings, within the 6 mm kept for
        // them.
        const double below = topLeft.y + drawingHeight + kLabel_mm * 1.1;
        Label(page, left + 2, below, "Die " + std::to_string(index + 1));
        Label(page, left + 11, below,
              "bore " + core::conductor::Fixed(die.bore_diameter_mm, 2) + " mm");
        Label(page, left + 2, below + kLabel_mm * 1.2,
              std::to_string(die.wires) + " × " + core::conductor::Fixed(die.wire_diameter_mm, 2) +
                  " mm");
    }
}

}  // namespace ui
