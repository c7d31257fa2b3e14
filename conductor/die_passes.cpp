/*
 * Follows the strand through the dies in order and fills one result per die, then works out what
 * has become of each layer's wires. The first loop carries the metal area, the wire total, the
 * running elongation and the strand from die to die, so the dies must come in the order the strand
 * meets them. PassStrand handles the diameters and the layer fit, while areas and elongations come
 * from the loop itself. The second loop needs the elongations of all later dies, so it runs only
 * when the first is done.
 */
#include "conductor/die_passes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "conductor/strand_geometry.h"

namespace conductor {
namespace {

double CircleArea(double diameter) {
    return std::numbers::pi / 4 * diameter * diameter;
}

double Percent(double factor) {
    return (factor - 1) * 100;
}

// The strand between two dies: its diameter, and whether that diameter holds. It stops holding
// at a layer that does not fit, until a die closes the strand to its bore.
struct Strand {
    double diameter_mm;
    bool valid;
    bool approximate;
};

// Fills in the strand diameters, the diameter reduction and the layer fit of one die; returns
// the strand leaving it.
Strand PassStrand(DieResult& result, const Die& die, const Strand* core) {
    Strand entering{};
    if (core == nullptr) {
        // Without a core the wires of the first die form the strand by themselves, so there is no
        // layer to fit and its layer fields stay unset.
        const StrandStart start = FirstStrandDiameter(die.wires, die.wire_diameter_mm);
        entering = {start.diameter_mm, true, start.approximate};
    } else {
        // A layer adds a wire on both sides of its core: 1.5 mm wires around 5.0 mm give 8.0 mm.
        // This is computed even from an invalid core, because the comparison with the bore still
        // needs a number.
        entering = {core->diameter_mm + 2 * die.wire_diameter_mm, core->valid, core->approximate};
        if (core->valid) {
            const LayerFit fit = FitLayer(core->diameter_mm, die.wire_diameter_mm, die.wires);
            result.layer_max_wires = fit.max_wires;
            result.layer_coverage_percent = fit.coverage_percent;
            result.layer_core_needed_mm = fit.core_needed_mm;
            entering.valid = !fit.core_needed_mm;
        }
    }
    const double bore = die.bore_diameter_mm;
    const bool closes = bore < entering.diameter_mm;  // also when the strand is larger still
    result.strand_approximate = entering.approximate;
    if (entering.valid) {
        result.strand_diameter_in_mm = entering.diameter_mm;
        result.touches_strand = closes;
        result.diameter_reduction_percent = closes ? (1 - bore / entering.diameter_mm) * 100 : 0;
    } else if (closes) {
        result.touches_strand = true;
    }
    // Closing makes the diameter known again, since the strand then has the size of the bore. The
    // approximate mark is passed on even so.
    const Strand leaving{std::min(bore, entering.diameter_mm), entering.valid || closes,
                         entering.approximate};
    if (leaving.valid) {
        result.strand_diameter_out_mm = leaving.diameter_mm;
    }
    return leaving;
}

}  // namespace

ChainPasses ComputeDiePasses(std::span<const Die> dies) {
    ChainPasses passes;
    std::vector<double> elongations;  // λ of each die
    double metal = 0;                 // leaving the die before
    double coreElongation = 1;
    int wiresTotal = 0;
    Strand strand{};
    for (std::size_t index = 0; index < dies.size(); ++index) {
        const Die& die = dies[index];
        DieResult result{};
        result.die = static_cast<int>(index) + 1;
        result.wires_joining = die.wires;
        wiresTotal += die.wires;
        result.wires_total = wiresTotal;
        result.bore_diameter_mm = die.bore_diameter_mm;
        result.area_in_mm2 = metal + die.wires * CircleArea(die.wire_diameter_mm);
        result.bore_area_mm2 = CircleArea(die.bore_diameter_mm);
        result.area_out_mm2 = std::min(result.area_in_mm2, result.bore_area_mm2);
        // With 50 mm² entering a bore of 40 mm² the ratio is 1.25: the fill is capped at 100 %,
        // the elongation is 25 % and the area reduction 20 %. Below 1 the elongation is held at 1,
        // so a die that is not full stretches nothing.
        result.cr = result.area_in_mm2 / result.bore_area_mm2;
        result.fill_percent = std::min(result.cr, 1.0) * 100;
        const double elongation = std::max(result.cr, 1.0);
        elongations.push_back(elongation);
        result.pass_elongation_percent = Percent(elongation);
        result.area_reduction_percent = (1 - 1 / elongation) * 100;
        coreElongation *= elongation;
        result.cumulative_elongation_percent = Percent(coreElongation);
        // PassStrand reads the previous strand through the pointer and returns a new one by value,
        // so the old one is overwritten only after its last use.
        strand = PassStrand(result, die, index == 0 ? nullptr : &strand);
        metal = result.area_out_mm2;
        passes.dies.push_back(result);
    }
    // A layer is stretched by its own die and every later one, and its wires thin with the square
    // root of that. With two dies of 1.1 each, a 2.2 mm wire joining at the first ends at 2.2 /
    // √1.21 = 2.0 mm.
    for (std::size_t joined = 0; joined < dies.size(); ++joined) {
        double elongation = 1;
        for (std::size_t later = joined; later < dies.size(); ++later) {
            elongation *= elongations[later];
        }
        const Die& die = dies[joined];
        passes.layers.push_back({static_cast<int>(joined) + 1, die.wires, die.wire_diameter_mm,
                                 die.wire_diameter_mm / std::sqrt(elongation),
                                 Percent(elongation)});
    }
    return passes;
}

}  // namespace conductor
