/*
 * Looks up the planned size's diameter band, or words the reason there is none; the variant's
 * alternative tells the caller which it got.
 */
#include "conductor/annex_c_target.h"

#include "conductor/iec60228_annex_c_table.h"

namespace conductor {

std::variant<DiameterBand, std::string> AnnexCTarget(const Settings& settings) {
    const std::string none = "IEC 60228 Annex C holds no diameter ";
    // Tested first, so a circular conductor under another standard is refused for the standard.
    if (settings.standard != Standard::Iec60228) {
        return none + "under " + std::string(TitleOf(settings.standard));
    }
    if (settings.compaction == Compaction::Circular) {
        return none + "for a circular conductor";
    }
    const AnnexCRow* row = FindAnnexC(settings.nominal);
    if (row == nullptr) {
        return none + "for " + settings.nominal + " mm²";
    }
    return DiameterBand{row->d_min_mm, row->d_max_mm};
}

}  // namespace conductor
