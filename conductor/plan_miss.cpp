#include "conductor/plan_miss.h"

#include "conductor/text_format.h"

namespace conductor {

void Keep(PlanMiss& kept, const PlanMiss& miss) {
    if (miss.depth > kept.depth ||
        (miss.depth == kept.depth && miss.kind == PlanMiss::Kind::Metal &&
         kept.kind == PlanMiss::Kind::Metal && miss.value_a > kept.value_a)) {
        kept = miss;
    }
}

std::string ReasonText(const PlanMiss& miss, double margin_percent) {
    const std::string die = "die " + std::to_string(miss.die) + ": ";
    switch (miss.kind) {
        case PlanMiss::Kind::None:
            break;
        case PlanMiss::Kind::LayerFit:
            return std::to_string(miss.wires) + " wires of " + Fixed(miss.value_a, 2) +
                   " mm do not fit around " + Fixed(miss.value_b, 2) + " mm; a core of " +
                   Fixed(miss.value_c, 2) + " mm or " + std::to_string(miss.max_wires) +
                   " wires would";
        case PlanMiss::Kind::LooseLayer:
            return std::to_string(miss.wires) + " wires of " + Fixed(miss.value_a, 2) +
                   " mm cover only " + Fixed(miss.value_c, 0) + " % of a core of " +
                   Fixed(miss.value_b, 2) + " mm; a layer must cover 90 %";
        case PlanMiss::Kind::Metal:
            return "the most metal the wires reach, " + Fixed(miss.value_a, 2) +
                   " mm², is short of the " + Fixed(miss.value_b, 2) + " mm² that a margin of " +
                   Shortest(margin_percent) + " % needs";
        case PlanMiss::Kind::NoStockBore:
            return "die " + std::to_string(miss.die) + " needs a bore of at least " +
                   Fixed(miss.value_a, 3) + " mm; the largest in stock is " +
                   Fixed(miss.value_b, 3) + " mm";
        case PlanMiss::Kind::LowFill:
            return die + "the bore of " + Fixed(miss.value_a, 3) + " mm gives a fill of " +
                   Fixed(miss.value_b, 3) + ", below 0.80";
        case PlanMiss::Kind::NoTouch:
            return die + "a bore of " + Fixed(miss.value_a, 3) +
                   " mm does not touch the strand of " + Fixed(miss.value_b, 3) +
                   " mm; a fill above " + Fixed(miss.value_c, 3) + " would";
        case PlanMiss::Kind::Checks:
            return miss.text;
    }
    return "no wire diameter of the request makes a die";
}

}  // namespace conductor
