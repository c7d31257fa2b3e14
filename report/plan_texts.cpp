/*
 * Gathers a plan's figures as display texts. Bores and wires come from the planned dies' own
 * texts, while the fills, reductions and conductor figures are picked from the shared table cells
 * built from the plan's checks. The checks must hold a conductor, since it is dereferenced without
 * a test.
 */
#include "report/plan_texts.h"

#include <charconv>

#include "report/conductor_tables.h"

namespace report {
namespace {

// A diameter as the calculation window's text holds it ("13.95"), to the diameter's decimals.
std::string DiameterText(const std::string& typed, Marks marks) {
    double value = 0;
    const char* end = typed.data() + typed.size();
    const std::from_chars_result parsed = std::from_chars(typed.data(), end, value);
    // Text that is not a number to its last character is shown as it was typed.
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        return typed;
    }
    return Shaped(Quantity::Diameter, value, marks);
}

}  // namespace

PlanTexts PlanTextsOf(const conductor::Plan& plan, Marks marks, std::string_view countMark) {
    PlanTexts texts;
    for (const conductor::PlannedDie& die : plan.dies) {
        texts.bores.push_back(DiameterText(die.bore, marks));
        texts.wires.push_back(DiameterText(die.wire, marks));
        // Reuses the two texts just added, so this must follow both pushes.
        texts.dies.push_back(texts.bores.back() + "/" + texts.wires.back() +
                             std::string(countMark) + std::to_string(die.wires));
    }
    for (const DieCells& die : DieRows(plan.checks, marks)) {
        texts.fills.push_back(die[DieColumn::Fill]);
        texts.reductions.push_back(die[DieColumn::DiameterReduction]);
    }
    const ConductorCells made = ConductorValues(*plan.checks.conductor, marks);
    texts.diameter = made[ConductorRow::Diameter];
    texts.metal = made[ConductorRow::Area];
    texts.r20 = made[ConductorRow::R20];
    const conductor::Check* margin = conductor::MarginCheck(plan.checks);
    // Without a margin check, or with one that holds no percentage, this becomes the no-value
    // mark.
    texts.margin = Shaped(Quantity::Margin, margin ? margin->margin_percent : std::nullopt, marks);
    texts.mass = made[ConductorRow::Mass];
    // The price decides whether there is a cost text; a missing currency only drops the suffix.
    if (const std::optional<std::string>& currency = plan.checks.conductor->currency;
        plan.checks.conductor->cost_per_km) {
        texts.cost = made[ConductorRow::CostPerKm] + (currency ? " " + *currency : std::string());
    }
    return texts;
}

std::string Joined(const std::vector<std::string>& texts, std::string_view between) {
    std::string joined;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        if (index > 0) {
            joined += between;
        }
        joined += texts[index];
    }
    return joined;
}

}  // namespace report
