#include "report/sheet_cross_sections.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "conductor/cross_section.h"
#include "conductor/quantity.h"
#include "conductor/text_format.h"
#include "core/calculation_fields.h"

namespace report {

namespace {

namespace cc = conductor;
using core::drawing::Page;
using core::drawing::Point;

constexpr double kLabel_mm = 2.5;  // 7.1 pt
constexpr double kLabelRows_mm = 2 * kLabel_mm * 1.2;
constexpr double kCellRoom_mm = 4;  // between the drawings of neighbouring dies
constexpr double kDimensionLine_mm = 0.15;

// The shapes of the source page scaled by the factor and moved to the point; its texts are
// left out, since at the sheet's scale they would be too small to read.
void PlaceShapes(Page& target, const Page& source, Point at, double scale) {
    const auto moved = [&](Point point) {
        return Point{at.x + point.x * scale, at.y + point.y * scale};
    };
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

// The bore's outline among the placed circles: the one without a fill of the bore's radius.
const core::drawing::Circle* BoreCircle(const Page& page, std::size_t first, double radius) {
    const auto found =
        std::find_if(page.circles.begin() + static_cast<std::ptrdiff_t>(first), page.circles.end(),
                     [&](const core::drawing::Circle& circle) {
                         return !circle.fill && std::abs(circle.radius_mm - radius) < 1e-9;
                     });
    return found == page.circles.end() ? nullptr : &*found;
}

// The bore's diameter drawn across its outline, in its colour.
void MarkBore(Page& page, const core::drawing::Circle& bore) {
    const core::drawing::Colour colour = bore.outline.value_or(core::drawing::Colour{});
    page.lines.push_back({{bore.centre.x - bore.radius_mm, bore.centre.y},
                          {bore.centre.x + bore.radius_mm, bore.centre.y},
                          kDimensionLine_mm,
                          colour});
}

void Label(Page& page, double x, double y, std::string text, core::drawing::Colour colour = {}) {
    page.texts.push_back({{x, y}, std::move(text), kLabel_mm, colour});
}

struct DrawingScale {
    double factor;     // mm on paper per mm of the die
    std::string text;  // "2 : 1", "1 : 2.5"
};

// The largest scale that is at most `fits`, of the series 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 8
// times a power of ten, enlarging or reducing, as drawings are made to.
DrawingScale RoundedScale(double fits) {
    constexpr double kSeries[] = {1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 8};
    if (fits >= 1) {
        double chosen = 1;
        for (double decade = 1; decade <= fits; decade *= 10) {
            for (double step : kSeries) {
                chosen = step * decade <= fits ? step * decade : chosen;
            }
        }
        return {chosen, cc::Shortest(chosen) + " : 1"};
    }
    // The least reduction of the series that is enough.
    for (double decade = 1;; decade *= 10) {
        for (double step : kSeries) {
            if (step * decade * fits >= 1) {
                return {1 / (step * decade), "1 : " + cc::Shortest(step * decade)};
            }
        }
    }
}

}  // namespace

std::string DrawCrossSections(Page& page, std::span<const conductor::Die> dies,
                              const conductor::ChecksResult& result, Point topLeft, double width,
                              double height) {
    const double cell = width / core::kDieCount;
    const double drawingHeight = height - kLabelRows_mm;
    std::vector<core::drawing::Drawing> drawings;
    double fits = 0;
    for (std::size_t index = 0; index < dies.size() && index < result.dies.size(); ++index) {
        drawings.push_back(cc::CrossSection(dies, result, index));
        if (!drawings.back().pages.empty()) {
            const Page& source = drawings.back().pages.front();
            const double scale =
                std::min((cell - kCellRoom_mm) / source.width_mm, drawingHeight / source.height_mm);
            fits = fits == 0 ? scale : std::min(fits, scale);
        }
    }
    // Every die to the same scale, so that their sizes compare on paper.
    const DrawingScale scale = RoundedScale(fits > 0 ? fits : 1);
    for (std::size_t index = 0; index < drawings.size(); ++index) {
        if (drawings[index].pages.empty()) {
            continue;
        }
        const Page& source = drawings[index].pages.front();
        const double left = topLeft.x + cell * static_cast<double>(index);
        const std::size_t first = page.circles.size();
        PlaceShapes(page, source,
                    {left + (cell - source.width_mm * scale.factor) / 2,
                     topLeft.y + drawingHeight - source.height_mm * scale.factor},
                    scale.factor);
        const conductor::Die& die = dies[index];
        const core::drawing::Circle* bore =
            BoreCircle(page, first, result.dies[index].bore_diameter_mm / 2 * scale.factor);
        if (bore != nullptr) {
            MarkBore(page, *bore);
        }
        const double below = topLeft.y + drawingHeight + kLabel_mm * 1.1;
        Label(page, left + 2, below, "Die " + std::to_string(index + 1));
        Label(page, left + 11, below,
              "bore " + cc::Rounded(cc::Quantity::Diameter, die.bore_diameter_mm) + " mm",
              bore != nullptr ? bore->outline.value_or(core::drawing::Colour{})
                              : core::drawing::Colour{});
        Label(page, left + 2, below + kLabel_mm * 1.2,
              std::to_string(die.wires) + " × " +
                  cc::Rounded(cc::Quantity::Diameter, die.wire_diameter_mm) + " mm");
    }
    return scale.text;
}

}  // namespace report
