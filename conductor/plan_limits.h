#pragma once
// Limits that hold for a whole plan request, before any diameter is chosen: the most metal a
// construction can reach, and how full a core may be for a layer of the same wire to close.

#include <optional>
#include <string>
#include <vector>

#include "conductor/plan_space.h"

namespace conductor {

double WireArea(int wires, double mm);
double BoreOfFill(double area, double fill);
double BoreAreaOf(double mm);

// "1+6+12" for the first count layers.
std::string LayersText(const std::vector<int>& layers, std::size_t count);

// How far a request's wires may reach: the least fill of the band (the largest cores) and the
// most coverage of a layer.
struct Reach {
    double fill;
    double coverage_max;
};

// The largest bore a die before the last may take for that metal: its fill's bore rounded up by
// at most two steps, or with bores in stock the one a fill of 0.80 leaves.
double LargestBore(const PlanSpace& space, double fill, double area);

// The most metal the dies after this one can add to area, each wire the largest that closes a
// layer around the largest core the die before it leaves; infinity when a layer fits no wire
// (then the layer fit, not the metal, stops the plan).
double MostMetal(const PlanSpace& space, Reach reach, std::size_t die, double area);

// The same from die 1, its wire the largest of its choices.
double MostMetal(const PlanSpace& space, Reach reach);

// With one wire size d for all: a layer of wires around a core compacted from inside wires to a
// fill f is d·√(inside/f) across; the wires cover at most coverage_max percent of it only while
// the fill is at most this.
double SameWireFillMax(int inside, int wires, double coverage_max = 100);

// Why one wire size for every die cannot make the layers within the fill and coverage bands;
// nothing when it can.
std::optional<std::string> SameWireRefusal(const PlanSpace& space, Band fill, Band coverage);

// The nearest changes of the request with which the wires reach the metal: a lower fill before
// the last die, more layers. "" when neither would; else "; <changes> would".
std::string MetalWayOut(const PlanSpace& space, Reach reach, double areaNeeded);

}  // namespace conductor
