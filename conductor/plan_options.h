#pragma once
// What a plan request asks beyond the conductor's settings: the margin, the construction, the
// bands of fill, coverage and reduction, the wires and bores to choose from. The settings file
// keeps the options that made a calculation's dies with it.

#include <optional>
#include <vector>

#include "conductor/band.h"

namespace conductor {

// Which wire diameters a layer may take.
enum class WireChoice {
    Range,   // any from wire_min_mm to wire_max_mm on the step
    Stock,   // any of wire_list_mm
    PerDie,  // wire_list_mm holds one diameter per die
};

// How many distinct wire diameters a plan may use.
enum class WireSizes { One, AtMostTwo, Any };

struct PlanOptions {
    double margin_percent = 2;
    // The wires of each concentric layer, centre first ("1+6+12" is 1, 6, 12); empty for Auto.
    std::vector<int> layers;
    Band fill{0.84, 0.92};    // of every die but the last: each die's fill is chosen in it
    double fill_last = 0.92;  // of the last die when no target diameter is asked
    // The finished diameter: the last die's bore lies in it and its fill follows from the metal.
    std::optional<DiameterBand> target_diameter;
    // The finished diameter is the band IEC 60228 Annex C gives for the size planned; the
    // planner finds it, so target_diameter stays empty.
    bool target_annex_c = false;
    WireChoice wires = WireChoice::Range;
    double wire_min_mm = 0.50;
    double wire_max_mm = 5.00;
    double wire_step_mm = 0.01;
    std::vector<double> wire_list_mm;
    WireSizes wire_sizes = WireSizes::Any;
    Band coverage_percent{90, 100};  // of each layer around its core
    Band reduction_percent{1, 12};   // of the strand's diameter at each die
    double bore_step_mm = 0.01;
    std::vector<double> bores_mm;  // the bores in stock; empty: any on bore_step_mm
    int count = 5;                 // plans wanted, 1 to 5
};

}  // namespace conductor
