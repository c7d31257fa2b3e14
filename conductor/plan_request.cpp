// The checks of a plan request and the dies and diameters it leaves to choose from.

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "conductor/material.h"
#include "conductor/nominal_size.h"
#include "conductor/plan_limits.h"
#include "conductor/text_format.h"

namespace conductor {
namespace {

// The rings of a concentric strand around one centre wire.
constexpr int kAutoLayers[] = {1, 6, 12, 18, 24, 30};
// Each ring of a concentric strand holds six wires more than the one inside it.
constexpr int kRingGrowth = 6;
// PlanRequestError spells out the limits of the margin and of the number of plans in its texts, so
// a change here needs the same change there.
constexpr double kMarginMax = 50;
constexpr double kCoverageMax = 100;
constexpr double kReductionMax = 50;
constexpr int kPlansMax = 5;
constexpr double kThousandthTolerance = 1e-6;
// The most wires the calculation takes at one die.
constexpr int kMostDieWires = 1000;
// The most diameters a range may offer each die, which keeps a request's search bounded.
constexpr long kMostRangeChoices = 10000;

// Turns a length into the whole thousandths that the planner compares and counts in. Nothing comes
// back for NaN, infinity, lengths outside 0.001 to 1000 mm or a fourth decimal: 0.0125 mm scales
// to 12.5 and is refused. Code that runs after the request's checks dereferences the result
// without testing it.
std::optional<int> Thousandths(double mm) {
    const double scaled = mm * 1000;
    if (!std::isfinite(scaled) || scaled < 1 || scaled > 1e6 ||
        std::fabs(scaled - std::round(scaled)) > kThousandthTolerance) {
        return std::nullopt;
    }
    return static_cast<int>(std::round(scaled));
}

std::string DiameterProblem(const std::string& what, double mm) {
    return what + " must be from 0.001 mm to 1000 mm with at most three decimals, not " +
           Shortest(mm);
}

// An empty list is a problem here, so a caller for which empty has a meaning, as with the bores in
// stock, must test for it first.
std::optional<std::string> ListProblem(const std::string& what, const std::vector<double>& list) {
    if (list.empty()) {
        return what + " holds no diameter";
    }
    for (const double mm : list) {
        if (!Thousandths(mm)) {
            return DiameterProblem(what, mm);
        }
    }
    return std::nullopt;
}

// Looks only at the fields the chosen way of picking wires uses; a bad wire list does not matter
// while a range is asked.
std::optional<std::string> WiresProblem(const PlanRequest& request, std::size_t dies) {
    switch (request.wires) {
        case WireChoice::Range:
            for (const double mm :
                 {request.wire_min_mm, request.wire_max_mm, request.wire_step_mm}) {
                if (!Thousandths(mm)) {
                    return DiameterProblem("a wire diameter or its step", mm);
                }
            }
            if (request.wire_min_mm > request.wire_max_mm) {
                return "the wire range " + Shortest(request.wire_min_mm) + "-" +
                       Shortest(request.wire_max_mm) + " is empty";
            }
            // The loop above has proved all three convertible and the step at least one
            // thousandth, so nothing divides by zero. The quotient is one less than the number of
            // diameters: 0.50 to 5.00 on 0.01 is 4500 / 10 = 450, for 451 diameters. That is why a
            // quotient equal to the limit is already too many.
            if ((*Thousandths(request.wire_max_mm) - *Thousandths(request.wire_min_mm)) /
                    *Thousandths(request.wire_step_mm) >=
                kMostRangeChoices) {
                return "the wire range " + Shortest(request.wire_min_mm) + "-" +
                       Shortest(request.wire_max_mm) + " on a step of " +
                       Shortest(request.wire_step_mm) + " mm offers more than 10000 diameters";
            }
            return std::nullopt;
        case WireChoice::Stock:
            return ListProblem("the wire list", request.wire_list_mm);
        case WireChoice::PerDie:
            // With not_equal_to, adjacent_find returns the first neighbouring pair that differs,
            // so reaching the end means that all diameters are the same.
            if ((request.wire_sizes == WireSizes::One) &&
                std::adjacent_find(request.wire_list_mm.begin(), request.wire_list_mm.end(),
                                   std::not_equal_to<>()) != request.wire_list_mm.end()) {
                return "one wire diameter for every die, but the fixed ones differ";
            }
            // Checked before the list itself, so an empty list is reported as 0 wire diameters for
            // the number of dies.
            if (request.wire_list_mm.size() != dies) {
                const std::size_t given = request.wire_list_mm.size();
                return std::to_string(given) + " wire diameter" + (given == 1 ? "" : "s") +
                       " for " + std::to_string(dies) + " dies";
            }
            return ListProblem("the wire list", request.wire_list_mm);
    }
    return std::nullopt;
}

// The size's row of the IEC 60228 table; nullptr under ASTM B496.
const Iec60228Row* RowOf(const Settings& settings) {
    const std::optional<NominalSize> size =
        FindNominalSize(settings.standard, settings.material, settings.nominal);
    // Also nullptr when the nominal size is not found, so callers need only one test for having no
    // row.
    return size ? size->iec : nullptr;
}

// The table holds no compacted construction of the size: it is planned as a circular
// conductor, unless the settings ask for a compacted one.
bool IsCircularPlan(const Settings& settings) {
    const Iec60228Row* row = RowOf(settings);
    // The true asks for the compacted construction. Only the state NoSuchConstruction makes the
    // plan circular; another state without a count does not.
    return row != nullptr && settings.compaction != Compaction::Compacted &&
           MinWires(*row, settings.material, true).state ==
               WireCountCell::State::NoSuchConstruction;
}

// The table's least wire count of the size; nothing when it holds none.
std::optional<int> LeastWires(const Settings& settings, bool compacted) {
    const Iec60228Row* row = RowOf(settings);
    if (row == nullptr) {
        return std::nullopt;
    }
    const WireCountCell cell = MinWires(*row, settings.material, compacted);
    if (cell.state == WireCountCell::State::Held) {
        return cell.count;
    }
    return std::nullopt;
}

// The concentric layers of the request, centre first; Auto takes 1+6 and the rings after it
// up to the table's least count for a compacted conductor, else for a circular one.
std::vector<int> LayersOf(const PlanRequest& request) {
    // Typed layers are used as they are; the table's least count is not applied to them here.
    if (!request.layers.empty()) {
        return request.layers;
    }
    const std::optional<int> compacted = LeastWires(request.settings, true);
    // When the table holds neither count the least is 0, and the loop below stops at 1+6.
    const int least = compacted ? *compacted : LeastWires(request.settings, false).value_or(0);
    std::vector<int> layers;
    int total = 0;
    for (const int ring : kAutoLayers) {
        layers.push_back(ring);
        total += ring;
        // The total counts the centre wire: for a least count of 15 the totals run 1, 7, 19 and
        // the layers become 1+6+12. A count above 91, the sum of all the rings, leaves every ring
        // in.
        if (layers.size() >= 2 && total >= least) {
            break;
        }
    }
    return layers;
}

// Die 1 takes the centre and the first layer; every later layer joins at a die of its own.
std::vector<int> DieWires(const std::vector<int>& layers) {
    // 1+6+12 becomes 7 wires at die 1 and 12 at die 2, one die fewer than layers. A single layer
    // has nothing to join and keeps a die to itself.
    std::vector<int> wires(layers.begin() + (layers.size() > 1 ? 1 : 0), layers.end());
    if (layers.size() > 1) {
        wires.front() += layers.front();
    }
    return wires;
}

// Gives the ascending list without repeats that the binary searches over choices rely on. Every
// length must already have passed Thousandths, since the result is dereferenced here.
std::vector<Diameter> DiametersOf(const std::vector<double>& list) {
    std::vector<Diameter> diameters;
    for (const double mm : list) {
        diameters.push_back(DiameterOf(*Thousandths(mm)));
    }
    std::sort(diameters.begin(), diameters.end(),
              [](const Diameter& a, const Diameter& b) { return a.thousandths < b.thousandths; });
    // unique removes only neighbours that are equal, so it has to follow the sort.
    diameters.erase(std::unique(diameters.begin(), diameters.end(),
                                [](const Diameter& a, const Diameter& b) {
                                    return a.thousandths == b.thousandths;
                                }),
                    diameters.end());
    return diameters;
}

std::vector<Diameter> RangeOf(const PlanRequest& request) {
    std::vector<Diameter> diameters;
    const int step = *Thousandths(request.wire_step_mm);
    // Counting in whole thousandths keeps the diameters free of accumulated rounding. The upper
    // end is included only when the step lands on it: 0.50 to 0.55 on 0.02 gives 0.50, 0.52 and
    // 0.54.
    for (int value = *Thousandths(request.wire_min_mm); value <= *Thousandths(request.wire_max_mm);
         value += step) {
        diameters.push_back(DiameterOf(value));
    }
    return diameters;
}

bool IsWithin(double value, double low, double high) {
    return value >= low && value <= high;  // false for NaN
}

// A band in its range (the fill's range is checked with the other fills), its low end not
// above its high one.
std::optional<std::string> BandProblem(const std::string& what, Band band, const char* unit,
                                       double low = 0, double high = 0) {
    // With the default low and high, both 0, the range check is skipped and only the order of the
    // two ends is tested.
    if (high > low) {
        for (const double value : {band.min, band.max}) {
            if (!IsWithin(value, low, high)) {
                return what + " must be from " + Shortest(low) + " to " + Shortest(high) + unit +
                       ", not " + Shortest(value);
            }
        }
    }
    if (band.min > band.max) {
        return what + " band " + Shortest(band.min) + "-" + Shortest(band.max) + unit + " is empty";
    }
    return std::nullopt;
}

}  // namespace

// Divides in long double and rounds to float once, so equal thousandths give equal mm wherever a
// Diameter is made. LayerTable relies on this when it keeps its runs by thousandths alone.
Diameter DiameterOf(int thousandths) {
    return {thousandths, static_cast<float>(static_cast<long double>(thousandths) / 1000.0L)};
}

// Works on the integer, so no rounding enters and no trailing zeros are written: 1050 gives 1.05,
// 2000 gives 2 and 7 gives 0.007.
std::string DiameterText(int thousandths) {
    std::string text = std::to_string(thousandths / 1000);
    int fraction = thousandths % 1000;
    if (fraction == 0) {
        return text;
    }
    text += '.';
    // Writes digits from the tenths down and stops once nothing is left; zeros before the last
    // digit that counts are still written.
    for (int digit = 100; fraction != 0; digit /= 10) {
        text += static_cast<char>('0' + fraction / digit);
        fraction %= digit;
    }
    return text;
}

// Reads text such as 1+6+12 into wires per layer, centre first. The whole text must fit the form:
// an empty part, as in 1++6 or after a trailing plus, a space, a sign or a layer of zero wires
// gives nothing.
std::optional<std::vector<int>> ParseLayers(const std::string& text) {
    std::vector<int> layers;
    std::size_t start = 0;
    while (true) {
        // Without another plus, find returns npos, and min turns that into the end of the text,
        // which marks the last part.
        const std::size_t end = std::min(text.find('+', start), text.size());
        const std::string part = text.substr(start, end - start);
        // The tests run in this order so that stoi sees only one to four digits and can neither
        // throw nor overflow.
        if (part.empty() || part.size() > 4 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            std::stoi(part) < 1) {
            return std::nullopt;
        }
        layers.push_back(std::stoi(part));
        if (end == text.size()) {
            return layers;
        }
        start = end + 1;
    }
}

// Returns the first problem found, or nothing when the request can be planned. The order matters:
// the settings are checked before the layers are looked up from them, and later steps use values
// that earlier ones have proved usable. SpaceOf depends on this having passed.
std::optional<std::string> PlanRequestError(const PlanRequest& request) {
    if (std::optional<std::string> problem = SettingsError(request.settings)) {
        return problem;
    }
    if (request.settings.nominal == kAutoNominal) {
        return "the planner needs a nominal size, not auto";
    }
    if (!IsWithin(request.margin_percent, 0, kMarginMax)) {
        return "the margin must be from 0 to 50 %, not " + Shortest(request.margin_percent);
    }
    // Each fill is checked by itself first, which also refuses NaN; BandProblem then only has to
    // compare the two ends.
    for (const double fill : {request.fill.min, request.fill.max, request.fill_last}) {
        if (!IsWithin(fill, kPlanFillMin, kPlanFillMax)) {
            return "a fill factor must be from 0.80 to 0.99, not " + Shortest(fill);
        }
    }
    if (std::optional<std::string> problem = BandProblem("the fill", request.fill, "")) {
        return problem;
    }
    if (std::optional<std::string> problem =
            BandProblem("the coverage", request.coverage_percent, " %", 0, kCoverageMax)) {
        return problem;
    }
    if (std::optional<std::string> problem =
            BandProblem("the reduction", request.reduction_percent, " %", 0, kReductionMax)) {
        return problem;
    }
    // Two sources for the same finished diameter could contradict each other, so only one may be
    // given.
    if (request.target_annex_c && request.target_diameter) {
        return "the target diameter is typed or IEC 60228 Annex C, not both";
    }
    if (const std::optional<DiameterBand>& target = request.target_diameter) {
        for (const double mm : {target->min_mm, target->max_mm}) {
            // The test for finite values is needed for NaN, which would pass a plain comparison
            // with zero.
            if (!std::isfinite(mm) || mm <= 0) {
                return "the target diameter must be a positive length in mm, not " + Shortest(mm);
            }
        }
        if (target->min_mm > target->max_mm) {
            return "the target diameter " + Shortest(target->min_mm) + "-" +
                   Shortest(target->max_mm) + " mm is empty";
        }
    }
    // Done before the layers become dies, because die 1 adds the centre to the first layer and a
    // zero would vanish in that sum. An empty list passes, since it means Auto.
    if (std::any_of(request.layers.begin(), request.layers.end(), [](int n) { return n < 1; })) {
        return "every layer needs at least one wire";
    }
    // Uses the same two functions as SpaceOf, so the dies counted here are those the plan starts
    // from.
    const std::vector<int> dieWires = DieWires(LayersOf(request));
    const std::size_t dies = dieWires.size();
    if (dies > static_cast<std::size_t>(core::kDieCount)) {
        return "the layers need " + std::to_string(dies) + " dies; the calculation holds " +
               std::to_string(core::kDieCount);
    }
    for (std::size_t die = 0; die < dies; ++die) {
        // The limit applies to the joined wires: a centre of 1 with a first layer of 1000 makes
        // 1001 at die 1 and is refused.
        if (dieWires[die] > kMostDieWires) {
            return "die " + std::to_string(die + 1) + " would join " +
                   std::to_string(dieWires[die]) + " wires; a die takes at most 1000";
        }
    }
    if (std::optional<std::string> problem = WiresProblem(request, dies)) {
        return problem;
    }
    // Checked even when bores are in stock, because SpaceOf converts the step in either case.
    if (!Thousandths(request.bore_step_mm)) {
        return DiameterProblem("the bore step", request.bore_step_mm);
    }
    // An empty list is allowed and means any bore on the step, so only a list with entries is
    // checked.
    if (!request.bores_mm.empty()) {
        if (std::optional<std::string> problem = ListProblem("the bore list", request.bores_mm)) {
            return problem;
        }
    }
    if (request.count < 1 || request.count > kPlansMax) {
        return "from 1 to 5 plans, not " + std::to_string(request.count);
    }
    return std::nullopt;
}

bool PlanSpace::Offers(std::size_t die, int thousandths) const {
    const std::vector<Diameter>& offered = choices[die];
    // Compares thousandths, not the float mm, and needs the die's choices in ascending order. The
    // die is an index from 0 and must lie within choices.
    return std::binary_search(
        offered.begin(), offered.end(), DiameterOf(thousandths),
        [](const Diameter& a, const Diameter& b) { return a.thousandths < b.thousandths; });
}

// Adds a ring six wires larger, as 18 after 12, at a die of its own that has the same diameters to
// choose from as the last die. Layers, wires and choices grow together, so they stay matched by
// die. The space needs at least one layer; it is taken by value, so a caller can keep its own or
// move it in.
PlanSpace WithLayerAdded(PlanSpace space) {
    space.layers.push_back(space.layers.back() + kRingGrowth);
    space.wires.push_back(space.layers.back());
    space.choices.push_back(space.choices.back());
    return space;
}

// Builds what the search chooses from. The request must have passed PlanRequestError: the lengths
// are dereferenced unchecked, and fixed diameters are indexed by die.
PlanSpace SpaceOf(const PlanRequest& request, double areaNeeded) {
    PlanSpace space;
    space.layers = LayersOf(request);
    space.wires = DieWires(space.layers);
    for (std::size_t die = 0; die < space.wires.size(); ++die) {
        switch (request.wires) {
            case WireChoice::Range:
                space.choices.push_back(RangeOf(request));
                break;
            case WireChoice::Stock:
                space.choices.push_back(DiametersOf(request.wire_list_mm));
                break;
            case WireChoice::PerDie:
                // A fixed diameter becomes a list of one, so the search treats all three ways of
                // choosing wires alike.
                space.choices.push_back(DiametersOf({request.wire_list_mm[die]}));
                break;
        }
    }
    space.per_die = request.wires == WireChoice::PerDie;
    // Stays empty when no bores are listed, which LargestBore reads as free choice on the step.
    space.stock_bores = DiametersOf(request.bores_mm);
    space.bore_step = *Thousandths(request.bore_step_mm);
    space.circular = IsCircularPlan(request.settings);
    // The least count is the compacted one unless the plan is circular, either by the table or
    // because the settings ask for it. This reads space.circular, so that must be set first.
    space.least_wires = LeastWires(
        request.settings, !space.circular && request.settings.compaction != Compaction::Circular);
    // Only Auto layers grow. Rings are added until the largest wires at the least fill and the
    // most coverage could reach the metal needed, or the dies run out. The infinity MostMetal
    // gives for a layer that fits no wire also ends the loop, since more rings would not cure
    // that.
    if (request.layers.empty()) {
        while (space.wires.size() < static_cast<std::size_t>(core::kDieCount) &&
               MostMetal(space, {request.fill.min, request.coverage_percent.max}) < areaNeeded) {
            space = WithLayerAdded(std::move(space));
        }
    }
    return space;
}

}  // namespace conductor
