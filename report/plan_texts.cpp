#include "report/plan_texts.h"

#include <charconv>

namespace conductor {
namespace {

// A diameter as the calculation window's text holds it ("13.95"), to the diameter's decimals.
std::string DiameterText(const std::string& typed, Marks marks) {
    double value = 0;
    const char* end = typed.data() + typed.size();
    const std::from_chars_result parsed = std::from_chars(typed.data(), end, value);
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        return typed;
    }
    return Shaped(Quantity::Diameter, value, marks);
}

}  // namespace

PlanTexts PlanTextsOf(const Plan& plan, Marks marks, std::string_view countMark) {
    PlanTexts texts;
    for (const PlannedDie& die : plan.dies) {
        texts.dies.push_back(DiameterText(die.bore, marks) + "/" + DiameterText(die.wire, marks) +
                             std::string(countMark) + std::to_string(die.wires));
    }
    for (const DieResult& die : plan.checks.dies) {
        texts.fills.push_back(Shaped(Quantity::Fill, die.fill_percent, marks));
        texts.reductions.push_back(Shaped(Quantity::Reduction, die.diameter_reduction_percent,
                                          marks, die.strand_approximate));
    }
    const ConductorResult& made = *plan.checks.conductor;
    texts.diameter = Shaped(Quantity::Diameter, made.diameter_mm, marks, made.diameter_approximate);
    texts.metal = Shaped(Quantity::Area, made.area_mm2, marks);
    texts.r20 = Shaped(Quantity::Resistance, made.r20_ohm_per_km, marks);
    const Check* margin = MarginCheck(plan.checks);
    texts.margin = Shaped(Quantity::Margin, margin ? margin->margin_percent : std::nullopt, marks);
    texts.mass = Shaped(Quantity::Mass, made.mass_kg_per_km, marks);
    return texts;
}

}  // namespace conductor
