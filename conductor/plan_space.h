#pragma once
// What a plan request leaves to choose from: the wires of each die, the diameters each die may
// take, the bores in stock, as thousandths of a millimetre with the value the window stores.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "conductor/planner.h"

namespace conductor {

// A diameter the window can hold from a text of at most three decimals.
struct Diameter {
    int thousandths;  // of a millimetre
    double mm;        // the 32-bit float of its text, widened
};

Diameter DiameterOf(int thousandths);

// "7.25", "2.6", "12": the text of a diameter, without trailing zeros.
std::string DiameterText(int thousandths);

struct PlanSpace {
    std::vector<int> layers;                     // the concentric layers, centre first
    std::vector<int> wires;                      // joining at each die
    std::vector<std::vector<Diameter>> choices;  // per die, smallest first
    bool per_die = false;                        // one fixed diameter per die
    std::vector<Diameter> stock_bores;           // smallest first; empty: any on the step
    int bore_step = 10;                          // thousandths
    // The size has no compacted construction: the plan is a circular conductor, its last die
    // a sizing die.
    bool circular = false;
    std::optional<int> least_wires;  // the table's least count for the plan; nothing if not held

    // Whether the die may take the wire of that many thousandths.
    bool Offers(std::size_t die, int thousandths) const;
};

// The space with one more layer around it, six wires more than the last, on the last die's
// choices.
PlanSpace WithLayerAdded(PlanSpace space);

// The space of a valid request. Auto takes the fewest layers that hold the table's least count
// and reach the metal needed.
PlanSpace SpaceOf(const PlanRequest& request, double areaNeeded);

}  // namespace conductor
