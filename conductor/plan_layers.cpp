/*
 * Finds, for a die and a core diameter, the run of wire choices that cover the core within the
 * band. The constructor works out the sines of the band's edges for each die; from them comes a
 * closed-form wire range, binary search turns it into indices, and FitLayer settles the choices at
 * the edges. The searches need each die's choices in ascending order. Runs are kept by die and
 * core, so the PlanSpace, held by reference, must outlive the table and keep its choices
 * unchanged.
 */
#include "conductor/plan_layers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "conductor/die_warnings.h"
#include "conductor/strand_geometry.h"

namespace conductor {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kFullRingPercent = 100;
// A wire whose ratio to the core is this near the band's edge is decided by FitLayer itself.
constexpr double kRatioSlack = 1e-9;

// The wire over a core for which d/(c + d) is that sine.
double WireOfSine(double core_mm, double sine) {
    // Solves d/(c + d) = s for d. A sine of 0.5, six wires in a full ring, gives a wire as thick
    // as the core.
    return core_mm * sine / (1 - sine);
}

}  // namespace

LayerTable::LayerTable(const PlanSpace& space, Band coverage_percent)
    : space_(space), coverage_(coverage_percent), runs_(space.wires.size()) {
    for (const int wires : space.wires) {
        const double most = std::min(coverage_.max, kFullRingPercent);
        // Each of n wires takes an angle of 2·asin(d/(c + d)) around the core, so a coverage of p
        // % means a sine of sin(π·p/100/n). Six wires at 90 % give sin 27° = 0.454, a wire of 0.83
        // times the core.
        leastSine_.push_back(std::sin(kPi * coverage_.min / 100 / wires));
        mostSine_.push_back(std::sin(kPi * most / 100 / wires));
    }
}

bool LayerTable::Covers(std::size_t die, double core_mm, const Diameter& wire) const {
    return FitLayer(core_mm, wire.mm, space_.wires[die]).coverage_percent >= coverage_.min;
}

bool LayerTable::Overfills(std::size_t die, double core_mm, const Diameter& wire) const {
    const LayerFit fit = FitLayer(core_mm, wire.mm, space_.wires[die]);
    // The wire count is looked at as well as the coverage, so a layer that does not fit counts as
    // too full whatever its percentage.
    return fit.max_wires < space_.wires[die] || fit.coverage_percent > coverage_.max;
}

double LayerTable::LeastWire(std::size_t die, double core_mm) const {
    return WireOfSine(core_mm, leastSine_[die]);
}

double LayerTable::MostWire(std::size_t die, double core_mm) const {
    return WireOfSine(core_mm, mostSine_[die]);
}

std::size_t LayerTable::FirstFrom(std::size_t die, double mm) const {
    const std::vector<Diameter>& choices = space_.choices[die];
    return static_cast<std::size_t>(
        std::partition_point(choices.begin(), choices.end(),
                             [mm](const Diameter& d) { return d.mm < mm; }) -
        choices.begin());
}

std::size_t LayerTable::EndTo(std::size_t die, double mm) const {
    const std::vector<Diameter>& choices = space_.choices[die];
    return static_cast<std::size_t>(
        std::partition_point(choices.begin(), choices.end(),
                             [mm](const Diameter& d) { return d.mm <= mm; }) -
        choices.begin());
}

ChoiceRun LayerTable::Closing(std::size_t die, const Diameter& core) {
    const auto kept = runs_[die].find(core.thousandths);
    if (kept != runs_[die].end()) {
        return kept->second;
    }
    // The closed form places the run to within rounding; FitLayer moves its edges to the
    // checks' own answer.
    const std::vector<Diameter>& choices = space_.choices[die];
    ChoiceRun run{FirstFrom(die, LeastWire(die, core.mm) * (1 - kRatioSlack)),
                  EndTo(die, MostWire(die, core.mm) * (1 + kRatioSlack))};
    while (run.first < choices.size() && !Covers(die, core.mm, choices[run.first])) {
        ++run.first;
    }
    while (run.first > 0 && Covers(die, core.mm, choices[run.first - 1])) {
        --run.first;
    }
    while (run.end > run.first && Overfills(die, core.mm, choices[run.end - 1])) {
        --run.end;
    }
    // Growing the end makes sense only while it has not fallen behind first; the choices before
    // first cover too little.
    while (run.end < choices.size() && run.end >= run.first &&
           !Overfills(die, core.mm, choices[run.end])) {
        ++run.end;
    }
    // When no choice closes the layer the end can lie before first; this makes it a plain empty
    // run.
    run.end = std::max(run.end, run.first);
    // Coverage grows with the wire, so one walk up from first finds where the warnings start; the
    // mark equals end when no wire of the run warns.
    run.warned_from = run.first;
    while (run.warned_from < run.end &&
           FitLayer(core.mm, choices[run.warned_from].mm, space_.wires[die]).coverage_percent <=
               kLayerCloseCoveragePercent) {
        ++run.warned_from;
    }
    runs_[die].emplace(core.thousandths, run);
    return run;
}

}  // namespace conductor
