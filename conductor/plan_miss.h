#pragma once
// Why a plan was not offered: the rule that stopped the partial plan that came furthest, with
// its numbers, and the one-line reason the planner gives when nothing is left.

#include <string>

#include "conductor/plan_options.h"

namespace conductor {

struct PlanMiss {
    enum class Kind {
        None,
        LayerFit,      // wires of value_a mm around a core of value_b mm; value_c the core needed
        LooseLayer,    // wires of value_a mm around value_b mm cover value_c % of it
        TightLayer,    // the same, above the band's most
        Metal,         // value_a mm² reached of value_b mm² needed
        TooMuchMetal,  // value_a mm² at least, value_b mm² allowed
        NoStockBore,   // value_a mm needed, value_b mm the largest in stock
        LowFill,       // bore value_a mm gives fill value_b, below value_c
        NoBore,        // the bores of the fill band reduce the strand of value_a mm by value_c to
                       // value_b %, outside the reduction band
        TargetFill,    // value_a mm² fills the target's bores to value_b .. value_c
        NoTouch,       // bore value_a mm, strand value_b mm, fill above value_c would touch
        Checks,        // the checks failed; text says how
    };
    Kind kind = Kind::None;
    int depth = -1;  // how far the plan came; the deepest miss is told
    int die = 0;     // 1 to 5
    int wires = 0;
    int max_wires = 0;
    double value_a = 0, value_b = 0, value_c = 0;
    std::string text;  // Checks: how they failed; Metal: what asks for it (empty: the margin)
};

// Keeps the miss that came furthest; of two at the same depth the first, or the one with more
// metal when both lack metal.
void Keep(PlanMiss& kept, const PlanMiss& miss);

// The reason as a user reads it, with the margin and the bands asked.
std::string ReasonText(const PlanMiss& miss, const PlanOptions& options);

}  // namespace conductor
