/*
 * Picks the one miss worth telling and puts it into words. Keep is fed one miss after another and
 * holds the one from the furthest partial plan; ReasonText then words that survivor with the
 * limits of the options. What value_a, value_b and value_c mean depends on the kind, so whatever
 * fills a PlanMiss and the case that prints it must agree.
 */
#include "conductor/plan_miss.h"

#include "conductor/text_format.h"

namespace conductor {

void Keep(PlanMiss& kept, const PlanMiss& miss) {
    // A fresh PlanMiss has depth -1, so the first miss at depth 0 or more replaces it. At equal
    // depth the earlier one stays, unless both lack metal: 95 mm² reached then replaces 90 mm²,
    // being nearer to the need. A deeper miss wins whatever its kind.
    if (miss.depth > kept.depth ||
        (miss.depth == kept.depth && miss.kind == PlanMiss::Kind::Metal &&
         kept.kind == PlanMiss::Kind::Metal && miss.value_a > kept.value_a)) {
        kept = miss;
    }
}

namespace {

std::string BandText(Band band, int decimals) {
    return Fixed(band.min, decimals) + " to " + Fixed(band.max, decimals);
}

}  // namespace

std::string ReasonText(const PlanMiss& miss, const PlanOptions& options) {
    const double margin_percent = options.margin_percent;
    // Goes before the cases that read as a statement about one die; the layer and metal cases
    // begin with their own subject.
    const std::string die = "die " + std::to_string(miss.die) + ": ";
    switch (miss.kind) {
        case PlanMiss::Kind::None:
            break;
        // Names two ways out: the core these wires need, value_c, and the number of wires the
        // present core holds, max_wires.
        case PlanMiss::Kind::LayerFit:
            return std::to_string(miss.wires) + " wires of " + Fixed(miss.value_a, 2) +
                   " mm do not fit around " + Fixed(miss.value_b, 2) + " mm; a core of " +
                   Fixed(miss.value_c, 2) + " mm or " + std::to_string(miss.max_wires) +
                   " wires would";
        // The text gives wire, coverage, core, so value_c is printed before value_b.
        case PlanMiss::Kind::LooseLayer:
            return std::to_string(miss.wires) + " wires of " + Fixed(miss.value_a, 2) +
                   " mm cover only " + Fixed(miss.value_c, 0) + " % of a core of " +
                   Fixed(miss.value_b, 2) + " mm; a layer must cover " +
                   Shortest(options.coverage_percent.min) + " %";
        // Coverage has a decimal here, unlike in the loose case, so that 96.4 % against a limit of
        // 96 % does not print as two equal numbers.
        case PlanMiss::Kind::TightLayer:
            return std::to_string(miss.wires) + " wires of " + Fixed(miss.value_a, 2) +
                   " mm cover " + Fixed(miss.value_c, 1) + " % of a core of " +
                   Fixed(miss.value_b, 2) + " mm, above the " +
                   Shortest(options.coverage_percent.max) +
                   " % asked; widen the coverage or allow more wire sizes";
        case PlanMiss::Kind::TooMuchMetal:
            return "the least metal the wires make, " + Fixed(miss.value_a, 2) +
                   " mm², is above the " + Fixed(miss.value_b, 2) + " mm² that the target allows";
        // value_c is the smaller reduction and value_b the larger, so they are printed in reverse
        // order to read as a rising range.
        case PlanMiss::Kind::NoBore:
            return die + "the bores that fill the strand of " + Fixed(miss.value_a, 3) +
                   " mm to the band reduce it by " + Fixed(miss.value_c, 1) + " to " +
                   Fixed(miss.value_b, 1) + " %, outside the reduction of " +
                   BandText(options.reduction_percent, 1) + " % asked";
        case PlanMiss::Kind::TargetFill:
            return die + "the metal of " + Fixed(miss.value_a, 2) +
                   " mm² fills a bore of the target diameter to " + Fixed(miss.value_b, 3) +
                   " to " + Fixed(miss.value_c, 3) + ", outside the fills accepted";
        // A text in the miss replaces the margin as what asks for the metal; it has to complete
        // the phrase "mm² that ...".
        case PlanMiss::Kind::Metal:
            return "the most metal the wires reach, " + Fixed(miss.value_a, 2) +
                   " mm², is short of the " + Fixed(miss.value_b, 2) + " mm² that " +
                   (miss.text.empty() ? "a margin of " + Shortest(margin_percent) + " % needs"
                                      : miss.text);
        case PlanMiss::Kind::NoStockBore:
            return "die " + std::to_string(miss.die) + " needs a bore of at least " +
                   Fixed(miss.value_a, 3) + " mm; the largest in stock is " +
                   Fixed(miss.value_b, 3) + " mm";
        case PlanMiss::Kind::LowFill:
            return die + "the bore of " + Fixed(miss.value_a, 3) + " mm gives a fill of " +
                   Fixed(miss.value_b, 3) + ", below " + Fixed(miss.value_c, 2);
        case PlanMiss::Kind::NoTouch:
            return die + "a bore of " + Fixed(miss.value_a, 3) +
                   " mm does not touch the strand of " + Fixed(miss.value_b, 3) +
                   " mm; a fill above " + Fixed(miss.value_c, 3) + " would";
        case PlanMiss::Kind::Checks:
            return miss.text;
    }
    // Reached for Kind::None, when no rule recorded a miss.
    return "no wire diameter of the request makes a die";
}

}  // namespace conductor
