#pragma once
// A plan's figures as the tables of plans write them, in crcalc plan and the planner's dialog,
// each in the shape of its quantity.

#include <string>
#include <string_view>
#include <vector>

#include "conductor/planner.h"
#include "report/quantity_shape.h"

namespace report {

struct PlanTexts {
    std::vector<std::string> dies;   // "7.260/2.600/7": bore and wire, then the count
    std::vector<std::string> bores;  // "7.260", per die
    std::vector<std::string> wires;  // "2.600", per die
    std::string diameter;
    std::string metal;
    std::string r20;
    std::string margin;  // of the resistance, or under ASTM B496 of the area
    std::string mass;
    std::string cost;  // of the metal per km with its currency ("8.32 EUR"); empty without a price
    std::vector<std::string> fills;       // per die
    std::vector<std::string> reductions;  // of the diameter, per die
};

// The count of each die follows countMark ("/" as crcalc reads a die, "×" in the dialog).
PlanTexts PlanTextsOf(const conductor::Plan& plan, Marks marks, std::string_view countMark);

// A table cell of several of a plan's texts ("89.83 91.91"), parted by between.
std::string Joined(const std::vector<std::string>& texts, std::string_view between);

}  // namespace report
