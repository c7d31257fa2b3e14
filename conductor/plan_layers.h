#pragma once
// Which wires of a die's choices close its layer around a core within the coverage band. A
// layer's coverage grows with the wire, so the wires that close it are one run of the choices;
// each run is found once per die and core and kept, since the search meets the same cores again
// and again.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "conductor/band.h"
#include "conductor/plan_space.h"

namespace conductor {

// Choices [first, end) of a die.
struct ChoiceRun {
    std::size_t first = 0;
    std::size_t end = 0;
    std::size_t warned_from = 0;  // the first whose layer covers so much that the checks warn
    bool Empty() const { return first >= end; }
};

class LayerTable {
  public:
    LayerTable(const PlanSpace& space, Band coverage_percent);

    // The wires of the die (1 on) whose layer fits around the core and covers it within the
    // band; the core is a bore the window holds.
    ChoiceRun Closing(std::size_t die, const Diameter& core);

    // The smallest wire (in mm, a choice or not) whose layer covers the band's least around a
    // core of that diameter, and the largest that covers at most its most; lengths in mm.
    double LeastWire(std::size_t die, double core_mm) const;
    double MostWire(std::size_t die, double core_mm) const;

    // The first choice of the die at least mm, and the end of those at most mm.
    std::size_t FirstFrom(std::size_t die, double mm) const;
    std::size_t EndTo(std::size_t die, double mm) const;

  private:
    bool Covers(std::size_t die, double core_mm, const Diameter& wire) const;
    bool Overfills(std::size_t die, double core_mm, const Diameter& wire) const;

    const PlanSpace& space_;
    Band coverage_;
    std::vector<double> leastSine_;  // per die: d/(c + d) at the band's least coverage
    std::vector<double> mostSine_;   // and at its most, or at a full ring
    std::vector<std::unordered_map<int, ChoiceRun>> runs_;  // per die, by core thousandths
};

}  // namespace conductor
