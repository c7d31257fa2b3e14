/*
 * Turns the computed die results into warning texts, one pass over the dies with up to three
 * checks each: the layer against its core, the strand against the bore, and fill and reduction
 * against the plant's limits. The checks append to one shared list, so the warnings come out in
 * die order and, within a die, in the order of the calls. A value that could not be computed is
 * passed over without a warning.
 */
#include "conductor/die_warnings.h"

#include "conductor/quantity.h"
#include "conductor/text_format.h"

namespace conductor {
namespace {

std::string Millimetres(double value) {
    return Rounded(Quantity::Diameter, value) + " mm";
}

// The layer fit is known only where its core, the strand leaving the die before, is.
void WarnLayer(std::vector<std::string>& warnings, const std::string& die, const DieResult& result,
               const DieResult& before, const Die& input) {
    // ComputeDiePasses sets the coverage only where the core is valid, and there the die before
    // also has its leaving diameter. This early return is therefore what allows
    // before.strand_diameter_out_mm to be read below without a test.
    if (!result.layer_coverage_percent) {
        return;
    }
    // A layer that does not fit gets this warning alone; the coverage warning is for layers that
    // fit but lie close.
    if (result.layer_core_needed_mm) {
        warnings.push_back(die + ": " + std::to_string(input.wires) + " wires of " +
                           Millimetres(input.wire_diameter_mm) + " do not fit around " +
                           Millimetres(*before.strand_diameter_out_mm) + "; they need a core of " +
                           Millimetres(*result.layer_core_needed_mm));
    } else if (*result.layer_coverage_percent > kLayerCloseCoveragePercent) {
        // The coverage as the tables show it; the warning's text has no room for a mark.
        warnings.push_back(die + ": the layer covers " +
                           std::string(result.strand_approximate ? "about " : "") +
                           Rounded(Quantity::Coverage, *result.layer_coverage_percent) +
                           " % of its core; with a lay of 8 to 10 times the diameter it may not "
                           "close");
    }
}

void WarnTouch(std::vector<std::string>& warnings, const std::string& die,
               const DieResult& result) {
    // Both fields are needed: an invalid strand that the bore does not close has no entering
    // diameter to print, and whether it is touched is not known.
    if (result.strand_diameter_in_mm && result.touches_strand == false) {
        warnings.push_back(die + " does not touch the strand (bore " +
                           Millimetres(result.bore_diameter_mm) + ", strand " +
                           Millimetres(*result.strand_diameter_in_mm) + ")");
    }
}

std::string PlantPercent(double percent) {
    return Shortest(percent) + " %";
}

void WarnPlantLimits(std::vector<std::string>& warnings, const std::string& die,
                     const DieResult& result, const PlantLimits& limits) {
    // The limits are fractions and the fill is a percentage, so a limit of 0.85 is compared as 85.
    // The unrounded fill is compared, and a fill exactly at a limit passes. As ComputeDiePasses
    // caps the fill at 100 %, a largest fill of 1 or more gives no warning.
    const std::string fill =
        die + ": the fill of " + Rounded(Quantity::Fill, result.fill_percent) + " % is ";
    if (limits.fill_min && result.fill_percent < *limits.fill_min * 100) {
        warnings.push_back(fill + "below the plant's least of " +
                           PlantPercent(*limits.fill_min * 100));
    }
    if (limits.fill_max && result.fill_percent > *limits.fill_max * 100) {
        warnings.push_back(fill + "above the plant's largest of " +
                           PlantPercent(*limits.fill_max * 100));
    }
    const std::optional<double>& reduction = result.diameter_reduction_percent;
    // The reduction is missing where the entering strand is unknown, and 0 where the die does not
    // touch it.
    if (limits.diameter_reduction_max_percent && reduction &&
        *reduction > *limits.diameter_reduction_max_percent) {
        warnings.push_back(die + ": the diameter reduction of " +
                           Rounded(Quantity::Reduction, *reduction) +
                           " % is above the plant's largest of " +
                           PlantPercent(*limits.diameter_reduction_max_percent));
    }
}

}  // namespace

std::vector<std::string> DieWarnings(std::span<const DieResult> dies, std::span<const Die> inputs,
                                     const PlantLimits& limits) {
    std::vector<std::string> warnings;
    for (std::size_t index = 0; index < dies.size(); ++index) {
        const std::string die = "die " + std::to_string(dies[index].die);
        if (index > 0) {
            // The first die has no die before it and so no layer check. The inputs must match the
            // results index by index, because the wire count and wire diameter in the text come
            // from there.
            WarnLayer(warnings, die, dies[index], dies[index - 1], inputs[index]);
        }
        WarnTouch(warnings, die, dies[index]);
        WarnPlantLimits(warnings, die, dies[index], limits);
    }
    return warnings;
}

}  // namespace conductor
