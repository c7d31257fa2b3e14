#pragma once
// Why a plan was not offered: the rule that stopped the partial plan that came furthest, with
// its numbers, and the one-line reason the planner gives when nothing is left.

#include <string>

namespace conductor {

struct PlanMiss {
    enum class Kind {
        None,
        LayerFit,     // wires of value_a mm around a core of value_b mm; value_c the core needed
        LooseLayer,   // wires of value_a mm around value_b mm cover value_c % of it
        Metal,        // value_a mm² reached of value_b mm² needed
        NoStockBore,  // value_a mm needed, value_b mm the largest in stock
        LowFill,      // bore value_a mm gives fill value_b
        NoTouch,      // bore value_a mm, strand value_b mm, fill above value_c would touch
        Checks,       // the checks failed; text says how
    };
    Kind kind = Kind::None;
    int depth = -1;  // how far the plan came; the deepest miss is told
    int die = 0;     // 1 to 5
    int wires = 0;
    int max_wires = 0;
    double value_a = 0, value_b = 0, value_c = 0;
    std::string text;  // Checks only
};

// Keeps the miss that came furthest; of two at the same depth the first, or the one with more
// metal when both lack metal.
void Keep(PlanMiss& kept, const PlanMiss& miss);

// The reason as a user reads it, with the margin asked.
std::string ReasonText(const PlanMiss& miss, double margin_percent);

}  // namespace conductor
