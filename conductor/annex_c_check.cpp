/*
 * Holds a compacted conductor's diameter against its Annex C band. CheckAgainstAnnexC gets the row
 * from BandFor, records its limits in the conductor, has WithinBand judge the diameter and adds
 * the words of OutsideWarning only on a fail. Without a row the conductor is left unchanged and
 * the check is not held.
 */
#include "conductor/annex_c_check.h"

#include "conductor/band_check.h"
#include "conductor/iec60228_annex_c_table.h"
#include "conductor/text_format.h"

namespace conductor {
namespace {

const AnnexCRow* BandFor(const ConductorResult& conductor, const Settings& settings) {
    if (settings.standard != Standard::Iec60228 || !conductor.compacted ||
        !conductor.nominal_size) {
        return nullptr;
    }
    return FindAnnexC(*conductor.nominal_size);
}

// "the diameter 12.30 mm is above the 11.0 to 12.0 mm that IEC 60228 Annex C gives for 95 mm²
// compacted": the band in the annex's own decimals.
std::string OutsideWarning(double diameter, const AnnexCRow& band) {
    // Anything not under the minimum is called "above", so this may only be called for a diameter
    // that failed the band.
    return "the diameter " + Fixed(diameter, 2) + " mm is " +
           (diameter < band.d_min_mm ? "below" : "above") + " the " + Fixed(band.d_min_mm, 1) +
           " to " + Fixed(band.d_max_mm, 1) + " mm that IEC 60228 Annex C gives for " +
           std::string(band.nominal) + " mm² compacted";
}

}  // namespace

AnnexCFinding CheckAgainstAnnexC(ConductorResult& conductor, const Settings& settings) {
    const AnnexCRow* band = BandFor(conductor, settings);
    if (band == nullptr) {
        return {NotHeldCheck(kAnnexCDiameterCheck, conductor.diameter_mm), std::nullopt};
    }
    // Set before the diameter is tested, so the band is known even for a conductor whose diameter
    // is not.
    conductor.annex_c_min_mm = band->d_min_mm;
    conductor.annex_c_max_mm = band->d_max_mm;
    if (!conductor.diameter_mm) {
        return {NotHeldCheck(kAnnexCDiameterCheck, std::nullopt), std::nullopt};
    }
    const double diameter = *conductor.diameter_mm;
    // The band's middle goes in as the target: 11.5 mm for 11.0 to 12.0 mm.
    AnnexCFinding finding{
        WithinBand(kAnnexCDiameterCheck, diameter, band->d_min_mm, band->d_max_mm,
                   (band->d_min_mm + band->d_max_mm) / 2, KeptDiameterSlack(diameter)),
        std::nullopt};
    if (finding.check.result == CheckResult::Fail) {
        finding.warning = OutsideWarning(diameter, *band);
    }
    return finding;
}

}  // namespace conductor
