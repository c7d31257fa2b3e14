#pragma once
// What a plan request leaves to choose from: the wires of each die, the diameters each die may
// take, the bores in stock, as thousandths of a millimetre with the value the window stores.

#include <string>
#include <vector>

#include "core/conductor/planner.h"

namespace core::conductor {

// A diameter the window can hold from a text of at most three decimals.
struct Diameter {
    int thousandths;  // of a millimetre
    double mm;        // the 32-bit float of its text, widened
};

Diameter DiameterOf(int thousandths);

// "7.25", "2.6", "12": the text of a diameter, without trailing zeros.
std::string DiameterText(int thousandths);

struct PlanSpace {
    std::vector<int> wires;                      // joining at each die
    std::vector<std::vector<Diameter>> choices;  // per die, smallest first
    std::vector<Diameter> stock_bores;           // smallest first; empty: any on the step
    int bore_step = 10;                          // thousandths
};

// The space of a valid request.
PlanSpace SpaceOf(const PlanRequest& request);

}  // namespace core::conductor
