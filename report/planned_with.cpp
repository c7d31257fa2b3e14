/*
 * Words a plan request as one line and writes the bands in it. Diameter bands pad both ends to the
 * same decimals, while other bands keep each end as short as it goes.
 */
#include "report/planned_with.h"

#include <algorithm>

#include "conductor/request_names.h"
#include "conductor/text_format.h"

namespace report {

namespace {

// The decimals Shortest writes for the value.
int DecimalsOf(double value) {
    const std::string text = conductor::Shortest(value);
    const std::size_t point = text.find('.');
    // For "11.75" the size is 5 and the point is at 2, which leaves 2 decimals.
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

}  // namespace

std::string DiameterBandText(const conductor::DiameterBand& band) {
    if (band.min_mm == band.max_mm) {
        return conductor::Shortest(band.min_mm);
    }
    // The longer end sets the decimals: 11.6 and 12 need 1 and 0, so both get 1 and read
    // "11.6–12.0".
    const int decimals = std::max({1, DecimalsOf(band.min_mm), DecimalsOf(band.max_mm)});
    return conductor::Fixed(band.min_mm, decimals) + "–" + conductor::Fixed(band.max_mm, decimals);
}

std::string ShortestBandText(const conductor::Band& band, std::string_view dash) {
    const std::string low = conductor::Shortest(band.min);
    return band.min == band.max ? low : low + std::string(dash) + conductor::Shortest(band.max);
}

std::string PlannedWithText(const conductor::PlanOptions& plan,
                            const std::optional<conductor::DiameterBand>& annexC) {
    std::string text = "Planned with: ";
    if (plan.target_diameter) {
        text += "target " + DiameterBandText(*plan.target_diameter) + " mm, ";
    }
    if (plan.target_annex_c) {
        text += "target IEC 60228 Annex C";
        // The band is looked at only under an Annex C target; without one the target is named
        // alone.
        if (annexC) {
            text += ' ';
            text += DiameterBandText(*annexC);
            text += " mm";
        }
        text += ", ";
    }
    text += "margin " + conductor::Shortest(plan.margin_percent) + " %, fill " +
            ShortestBandText(plan.fill);
    // The last die's fill is named only when neither kind of target is set.
    if (!plan.target_diameter && !plan.target_annex_c) {
        text += ", last die " + conductor::Shortest(plan.fill_last);
    }
    return text + ", " + std::string(conductor::TitleOf(plan.wire_sizes)) + ", coverage " +
           ShortestBandText(plan.coverage_percent) + " %, reduction " +
           ShortestBandText(plan.reduction_percent) + " %";
}

}  // namespace report
