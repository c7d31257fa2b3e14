#include "conductor/planner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <variant>

#include "conductor/annex_c_target.h"
#include "conductor/chain_dies.h"
#include "conductor/conductor_checks.h"
#include "conductor/die_warnings.h"
#include "conductor/plan_bores.h"
#include "conductor/plan_layers.h"
#include "conductor/plan_limits.h"
#include "conductor/plan_miss.h"
#include "conductor/plan_rank.h"
#include "conductor/plan_window.h"
#include "conductor/plant_checks.h"
#include "conductor/plant_plan.h"
#include "conductor/strand_geometry.h"
#include "conductor/text_format.h"

namespace conductor {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kBandTolerance = 1e-9;
// The search looks at its watch's stop every this many steps: a relaxed load, a few
// microseconds apart.
constexpr unsigned kStepsPerLook = 16;

// The least metal that meets the margin, from the checks of a probe chain: a resistance falls
// as 1/area, an area limit is an area.
std::optional<double> AreaNeeded(const Settings& settings, double margin_percent) {
    const std::vector<Die> probe = {{10, 2.5, 19}};
    const ChecksResult result = CheckConductor(probe, settings);
    const Check* check = MarginCheck(result);
    if (check == nullptr || !result.conductor || !result.conductor->area_min_mm2) {
        return std::nullopt;
    }
    const double least = *result.conductor->area_min_mm2;
    return check->name == kResistanceCheck ? least / (1 - margin_percent / 100)
                                           : least * (1 + margin_percent / 100);
}

// What a plan of a size without a compacted construction says of itself.
std::string CircularNote(const Settings& settings) {
    return std::string(TitleOf(settings.standard)) + " has no compacted construction of " +
           settings.nominal + " mm² " + std::string(TitleOf(settings.material)) +
           ": planned as a circular conductor, the last die sizing it at a fill of at most 0.80";
}

// A typed construction with fewer wires than the table's least count: no diameter helps.
std::optional<std::string> WireCountRefusal(const PlanRequest& request, const PlanSpace& space) {
    int wires = 0;
    for (const int joining : space.wires) {
        wires += joining;
    }
    if (request.layers.empty() || !space.least_wires || wires >= *space.least_wires) {
        return std::nullopt;
    }
    std::vector<int> enough = {1};
    int total = 1;
    for (int ring = 6; total < *space.least_wires; ring += 6) {
        enough.push_back(ring);
        total += ring;
    }
    return "the check of the wire count fails: " + std::to_string(wires) + " against " +
           std::to_string(*space.least_wires) + "; the layers " +
           LayersText(enough, enough.size()) + " would hold it";
}

// A die not in stock or a wire not drawn: a plan that fails only these is offered, saying what
// it needs.
bool AsksNewTooling(const Check& check) {
    return check.name == kDieInStockCheck || check.name == kWireDrawnCheck;
}

// "needs a new die of 11.40 mm and a new wire of 2.37 mm" after what the note says already.
void AddNeedsToNote(Plan& plan) {
    std::string needs;
    for (std::size_t at = 0; at < plan.needs.size(); ++at) {
        const std::string& need = plan.needs[at];
        const std::size_t size = need.find(' ', need.find(' ') + 1);  // after "new die"
        needs.append(at == 0 ? "needs " : at + 1 == plan.needs.size() ? " and " : ", ");
        needs.append("a ").append(need, 0, size).append(" of").append(need, size);
    }
    if (!needs.empty()) {
        plan.note.append(plan.note.empty() ? "" : "; ").append(needs);
    }
}

bool InBand(double value, Band band) {
    return value >= band.min - kBandTolerance && value <= band.max + kBandTolerance;
}

// What the dies chosen so far hold: the partial plan's part of the ranking key.
// The distinct wire diameters of a partial plan, in thousandths: at most one per die.
class SizeSet {
  public:
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const int* begin() const { return sizes_.data(); }
    const int* end() const { return sizes_.data() + count_; }
    bool Has(int size) const { return std::find(begin(), end(), size) != end(); }
    void Add(int size) {
        if (!Has(size)) {
            sizes_[count_++] = size;
        }
    }

  private:
    std::array<int, core::kDieCount> sizes_{};
    std::size_t count_ = 0;
};

// A bore a die can take after the dies before it, by the best way there.
struct Reached {
    Diameter bore;
    bool warned;
    double largest_reduction;
    int parent;  // its way there: the entry of the die before, kFirstDie at die 1
};
constexpr int kFirstDie = -1;
constexpr int kNoWay = -2;
using Frontier = std::vector<Reached>;

struct Partial {
    double area = 0;
    SizeSet sizes;
    bool warned = false;
    double largest_reduction = 0;
};

class Search {
  public:
    Search(const PlanRequest& request, PlanSpace space, Settings settings, double areaNeeded,
           PlanWatch& watch, const Plant* plant)
        : request_(request),
          plant_(plant),
          space_(std::move(space)),
          settings_(std::move(settings)),
          areaNeeded_(areaNeeded),
          lastFill_(LastFillRange(settings_, space_.circular)),
          window_(WindowOf(request, areaNeeded, lastFill_)),
          watch_(watch),
          full_(space_, request.coverage_percent),
          calm_(space_, Band{request.coverage_percent.min,
                             std::min(request.coverage_percent.max, kLayerCloseCoveragePercent)}),
          bores_(space_, request, lastFill_),
          pool_(request.count),
          wires_(space_.wires.size()),
          frontiers_(space_.wires.size()),
          slots_(space_.wires.size()),
          ways_(space_.wires.size()),
          areas_(space_.wires.size()),
          indices_(space_.wires.size()) {}

    PlanResult Run() {
        // Passes in the order of the ranking: first the layers the checks do not warn of, and
        // within them plans of one wire size, then of two, ...; each pass finds the plans of its
        // kind, and their bound cuts the passes after it short.
        std::vector<LayerTable*> phases;
        const Band& coverage = request_.coverage_percent;
        if (coverage.max > kLayerCloseCoveragePercent &&
            coverage.min <= kLayerCloseCoveragePercent) {
            phases.push_back(&calm_);
        }
        phases.push_back(&full_);
        const std::size_t most = MostSizes();
        passes_ = static_cast<int>(phases.size() * most);
        for (std::size_t phase = 0; phase < phases.size() && !stopped_; ++phase) {
            const bool calm = phases[phase] == &calm_;
            for (std::size_t budget = 1; budget <= most && !stopped_; ++budget, ++pass_) {
                const std::optional<PlanKey>& bound = pool_.Bound();
                if (bound && ((!calm && !bound->warned) ||
                              (bound->warned == !calm &&
                               static_cast<std::size_t>(bound->wire_sizes) < budget))) {
                    continue;
                }
                if (phase + 1 == phases.size() && budget == most) {
                    miss_ = PlanMiss{};  // the reason is the whole request's
                }
                layers_ = phases[phase];
                budget_ = budget;
                Descend(0, Partial{});
            }
        }
        PlanResult result;
        if (stopped_) {
            result.stopped = true;
            return result;
        }
        result.plans = pool_.Offered();
        if (result.plans.empty()) {
            result.reason = Reason();
        }
        return result;
    }

  private:
    std::size_t Last() const { return space_.wires.size() - 1; }

    // The reason for no plan: a rule of the whole request, else the partial plan that came
    // furthest.
    std::string Reason() const {
        if (request_.wire_sizes == WireSizes::One) {
            if (std::optional<std::string> refusal =
                    SameWireRefusal(space_, request_.fill, request_.coverage_percent)) {
                return *refusal;
            }
        }
        const Reach reach{request_.fill.min, request_.coverage_percent.max};
        if (miss_.kind == PlanMiss::Kind::Metal) {
            return ReasonText(miss_, request_) + MetalWayOut(space_, reach, areaNeeded_);
        }
        const double most = MostMetal(space_, reach);
        if (most < areaNeeded_) {
            return "the wires reach at most " + Fixed(most, 2) + " mm², short of the " +
                   Fixed(areaNeeded_, 2) + " mm² that a margin of " +
                   Shortest(request_.margin_percent) + " % needs" +
                   MetalWayOut(space_, reach, areaNeeded_);
        }
        return ReasonText(miss_, request_);
    }

    // Counts a step of the search; true when it is to stop.
    bool Stopping() {
        if (++steps_ % kStepsPerLook == 0 && watch_.stop.load(std::memory_order_relaxed)) {
            stopped_ = true;
        }
        return stopped_;
    }

    // How far the search has come, from the places of the first two dies in their choices.
    void Progress(std::size_t die, std::size_t done, std::size_t count) {
        if (die > 1 || count == 0) {
            return;
        }
        place_[die] = static_cast<double>(done) / static_cast<double>(count);
        if (die == 0) {
            place_[1] = 0;
        }
        const double share =
            (pass_ + place_[0] + place_[1] / static_cast<double>(firstChoices_)) / passes_;
        const int permille = std::min(999, static_cast<int>(share * 1000));
        if (permille > watch_.permille.load(std::memory_order_relaxed)) {
            watch_.permille.store(permille, std::memory_order_relaxed);
        }
    }

    void Miss(PlanMiss miss, std::size_t die, int stage) {
        miss.die = static_cast<int>(die) + 1;
        miss.depth = static_cast<int>(die) * 3 + stage;
        Keep(miss_, miss);
    }

    // The wire of die 1 when every die takes it.
    std::optional<Diameter> OnlyWire() const {
        if (request_.wire_sizes != WireSizes::One) {
            return std::nullopt;
        }
        return wires_[0];
    }

    // The least metal the dies after this one can add around its bore: each layer the smallest
    // wire that covers the band's least of the smallest core the fill band leaves.
    double LeastRest(std::size_t die, double area, double core) const {
        if (const std::optional<Diameter> only = OnlyWire()) {
            for (std::size_t next = die + 1; next < space_.wires.size(); ++next) {
                area += WireArea(space_.wires[next], only->mm);
            }
            return area;
        }
        for (std::size_t next = die + 1; next < space_.wires.size(); ++next) {
            const std::size_t first =
                layers_->FirstFrom(next, layers_->LeastWire(next, core) * (1 - kBandTolerance));
            if (first == space_.choices[next].size()) {
                return kInfinity;
            }
            const double wire = space_.choices[next][first].mm;
            area += WireArea(space_.wires[next], wire);
            core = std::max(bores_.SmallestCore(area), (core + 2 * wire) * bores_.LeastShare());
        }
        return area;
    }

    // The most metal the dies after this one can add around its bore: each layer the largest
    // wire that covers at most the band's most of the largest core the bands leave.
    double MostRest(std::size_t die, double area, double core) const {
        if (const std::optional<Diameter> only = OnlyWire()) {
            return LeastRest(die, area, core);
        }
        for (std::size_t next = die + 1; next < space_.wires.size(); ++next) {
            const std::size_t end =
                layers_->EndTo(next, layers_->MostWire(next, core) * (1 + kBandTolerance));
            if (end == 0) {
                return kInfinity;  // the layer fit, not the metal, stops these plans
            }
            const double wire = space_.choices[next][end - 1].mm;
            area += WireArea(space_.wires[next], wire);
            core = std::min(bores_.LargestCore(area), (core + 2 * wire) * bores_.MostShare());
        }
        return area;
    }

    // The least metal the dies after this one add when they take only the wire sizes already
    // chosen: each the smallest of them that can close its layer between the least and the
    // most core; nothing when some layer takes none of them.
    std::optional<double> LeastReusing(std::size_t die, const Partial& partial, double coreLow,
                                       double coreHigh) const {
        double area = partial.area;
        for (std::size_t next = die + 1; next < space_.wires.size(); ++next) {
            const double low = layers_->LeastWire(next, coreLow) * (1 - kBandTolerance);
            const double high = layers_->MostWire(next, coreHigh) * (1 + kBandTolerance);
            std::optional<Diameter> best;
            for (const int size : partial.sizes) {
                const Diameter wire = DiameterOf(size);
                if (wire.mm >= low && wire.mm <= high && (!best || wire.mm < best->mm) &&
                    space_.Offers(next, size)) {
                    best = wire;
                }
            }
            if (!best) {
                return std::nullopt;
            }
            area += WireArea(space_.wires[next], best->mm);
            coreLow =
                std::max(bores_.SmallestCore(area), (coreLow + 2 * best->mm) * bores_.LeastShare());
            coreHigh =
                std::min(bores_.LargestCore(area), (coreHigh + 2 * best->mm) * bores_.MostShare());
        }
        return area;
    }

    // The most distinct wire sizes the request allows.
    std::size_t MostSizes() const {
        switch (request_.wire_sizes) {
            case WireSizes::One:
                return 1;
            case WireSizes::AtMostTwo:
                return std::min<std::size_t>(2, space_.wires.size());
            case WireSizes::Any:
                break;
        }
        return space_.wires.size();
    }

    bool MayAddSize(const Partial& partial) const { return partial.sizes.size() < budget_; }

    // The best key a plan from here can have, the die's bore between the two cores; nothing
    // when no plan can follow within the metal allowed.
    std::optional<PlanKey> BestAfter(std::size_t die, const Partial& partial, double coreLow,
                                     double coreHigh) const {
        const auto keyOf = [&](std::size_t sizes, double area) {
            return PlanKey{partial.warned, static_cast<int>(sizes), std::max(area, window_.least),
                           partial.largest_reduction};
        };
        std::optional<PlanKey> best;
        const auto consider = [&](std::size_t sizes, double area) {
            const PlanKey key = keyOf(sizes, area);
            if (area <= window_.most && (!best || Ranks(key, *best))) {
                best = key;
            }
        };
        if (die == Last()) {
            consider(partial.sizes.size(), partial.area);
            return best;
        }
        if (const std::optional<double> reusing = LeastReusing(die, partial, coreLow, coreHigh)) {
            consider(partial.sizes.size(), *reusing);
        }
        if (MayAddSize(partial)) {
            consider(partial.sizes.size() + 1, LeastRest(die, partial.area, coreLow));
        }
        return best;
    }

    // Whether the last die's bore can still be the target diameter: the layers after this die
    // grow its bore at least by their least wires at the most reduction, at most by their
    // largest at the least.
    bool ReachesTarget(std::size_t die, double coreLow, double coreHigh) const {
        const std::optional<DiameterBand>& target = request_.target_diameter;
        if (!target) {
            return true;
        }
        for (std::size_t next = die + 1; next < space_.wires.size(); ++next) {
            const std::vector<Diameter>& choices = space_.choices[next];
            const double least = std::max(layers_->LeastWire(next, coreLow), choices.front().mm);
            const double most = std::min(layers_->MostWire(next, coreHigh), choices.back().mm);
            coreLow = (coreLow + 2 * least) * bores_.LeastShare();
            coreHigh = (coreHigh + 2 * most) * bores_.MostShare();
        }
        return coreLow <= target->max_mm * (1 + kBandTolerance) &&
               coreHigh >= target->min_mm * (1 - kBandTolerance);
    }

    // No plan from here can be offered.
    bool Hopeless(const std::optional<PlanKey>& best) const {
        return !best || (pool_.Bound() && BoundIsWorse(*best, *pool_.Bound()));
    }

    // The best key a plan from here can have, were its sizes the fewest the wires so far allow.
    PlanKey BoundOf(const Partial& partial, double area, std::size_t sizes) const {
        return {partial.warned, static_cast<int>(sizes), std::max(area, window_.least),
                partial.largest_reduction};
    }

    bool Beaten(const PlanKey& bound) const {
        return pool_.Bound() && BoundIsWorse(bound, *pool_.Bound());
    }

    // Why no wire of the die closes its layer: the largest when every one is too loose, else
    // the smallest that covers enough, which then covers too much or does not fit.
    void TellLayerMiss(std::size_t die, const Diameter& core) {
        const std::vector<Diameter>& choices = space_.choices[die];
        const int wires = space_.wires[die];
        const auto covering =
            std::partition_point(choices.begin(), choices.end(), [&](const Diameter& d) {
                return FitLayer(core.mm, d.mm, wires).coverage_percent <
                       request_.coverage_percent.min;
            });
        PlanMiss miss;
        miss.wires = wires;
        miss.value_b = core.mm;
        if (covering == choices.end()) {
            miss.kind = PlanMiss::Kind::LooseLayer;
            miss.value_a = choices.back().mm;
            miss.value_c = FitLayer(core.mm, choices.back().mm, wires).coverage_percent;
        } else {
            const LayerFit fit = FitLayer(core.mm, covering->mm, wires);
            miss.value_a = covering->mm;
            if (fit.max_wires < wires) {
                miss.kind = PlanMiss::Kind::LayerFit;
                miss.max_wires = fit.max_wires;
                miss.value_c = fit.core_needed_mm.value_or(0);
            } else {
                miss.kind = PlanMiss::Kind::TightLayer;
                miss.value_c = fit.coverage_percent;
            }
        }
        Miss(miss, die, 0);
    }

    // The partial plan with the die's wire added.
    Partial WithWire(std::size_t die, const Partial& before, std::size_t index) {
        const Diameter& wire = space_.choices[die][index];
        Partial partial = before;
        partial.area += WireArea(space_.wires[die], wire.mm);
        partial.sizes.Add(wire.thousandths);
        wires_[die] = wire;
        areas_[die] = partial.area;
        indices_[die] = index;
        return partial;
    }

    // The first wire of the run with which the plan can still reach the least metal; the
    // most metal grows with the wire. The wires before it are told as one miss, that of the
    // largest.
    std::size_t FirstReaching(std::size_t die, const Partial& before, const ChoiceRun& run) {
        const auto reach = [&](std::size_t index) {
            const Partial partial = WithWire(die, before, index);
            return MostRest(die, partial.area, bores_.LargestCore(partial.area));
        };
        std::size_t low = run.first;
        std::size_t high = run.end;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (reach(middle) < window_.least) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        if (low > run.first) {
            PlanMiss miss;
            miss.kind = PlanMiss::Kind::Metal;
            miss.value_a = reach(low - 1);
            miss.value_b = window_.least;
            miss.text = LeastMetalCause(request_, areaNeeded_, window_.least);
            Miss(miss, die, 1);
        }
        return low;
    }

    // The wires of the die that close its layer around some core the die before can leave.
    ChoiceRun WireRun(std::size_t die) {
        if (die == 0) {
            const std::size_t count = space_.choices[0].size();
            return {0, count, count};
        }
        ChoiceRun run{space_.choices[die].size(), 0, 0};
        for (const Reached& reached : frontiers_[die - 1]) {
            const ChoiceRun closing = layers_->Closing(die, reached.bore);
            if (!closing.Empty()) {
                run.first = std::min(run.first, closing.first);
                run.end = std::max(run.end, closing.end);
            }
        }
        if (run.Empty()) {
            TellLayerMiss(die, frontiers_[die - 1].front().bore);
            return {};
        }
        return run;
    }

    enum class Next { Go, Stop };

    Next TryWire(std::size_t die, const Partial& before, const ChoiceRun& run, std::size_t index) {
        Progress(die, index - run.first, run.end - run.first);
        if (Stopping()) {
            return Next::Stop;
        }
        Partial partial = WithWire(die, before, index);
        // Larger wires bring more metal: once the least a plan from here holds is too much, so
        // is every later wire's.
        const double least = LeastRest(die, partial.area, bores_.SmallestCore(partial.area));
        if (least > window_.most) {
            TellTooMuchMetal(die, least);
            return Next::Stop;
        }
        // Later wires may repeat a size chosen before, never beat the partial's warnings.
        if (Beaten(BoundOf(partial, least, std::max<std::size_t>(before.sizes.size(), 1)))) {
            return Next::Stop;
        }
        Frontier& reached = frontiers_[die];
        ReachBores(die, partial.area, index);
        if (reached.empty()) {
            return Next::Go;
        }
        // The best any of the bores reached can lead to.
        partial.warned =
            std::all_of(reached.begin(), reached.end(), [](const Reached& r) { return r.warned; });
        partial.largest_reduction =
            std::min_element(reached.begin(), reached.end(),
                             [](const Reached& a, const Reached& b) {
                                 return a.largest_reduction < b.largest_reduction;
                             })
                ->largest_reduction;
        if (die == Last()) {
            OfferAll(partial);
            return Next::Go;
        }
        if (!Hopeless(BestAfter(die, partial, reached.front().bore.mm, reached.back().bore.mm)) &&
            ReachesTarget(die, reached.front().bore.mm, reached.back().bore.mm)) {
            Descend(die + 1, partial);
        }
        return stopped_ ? Next::Stop : Next::Go;
    }

    // The bores the die can take with its wire after each bore the die before reached: of the
    // ways to one bore, only the best is kept (without warnings, then the smaller largest
    // reduction), since the dies after it see only that bore.
    void Ways(std::size_t die, double area, std::size_t index, const Frontier* before,
              Frontier& next) {
        const bool last = die == Last();
        const Diameter& wire = wires_[die];
        const int wires = space_.wires[die];
        std::vector<Diameter> filling = bores_.Filling(last, area);
        std::erase_if(filling,
                      [&](const Diameter& bore) { return !bores_.FillMet(last, area, bore); });
        next.clear();
        if (filling.empty()) {
            Miss(bores_.FillMiss(last, area), die, 2);
            return;
        }
        // Of the ways to one bore, the best: without warnings, then the smaller largest
        // reduction.
        std::vector<Reached>& slots = slots_[die];
        slots.assign(filling.size(), Reached{{}, true, kInfinity, kNoWay});
        const auto fromStrand = [&](double strand, bool warned, double worst, int parent) {
            const double smallest = strand * bores_.LeastShare() * (1 - kBandTolerance);
            const double largest = strand * bores_.MostShare() * (1 + kBandTolerance);
            std::size_t slot = static_cast<std::size_t>(
                std::partition_point(filling.begin(), filling.end(),
                                     [&](const Diameter& d) { return d.mm < smallest; }) -
                filling.begin());
            bool any = false;
            for (; slot < filling.size() && filling[slot].mm <= largest; ++slot) {
                const Diameter& bore = filling[slot];
                if (!bores_.ReductionMet(bore, strand)) {
                    continue;
                }
                any = true;
                const double reduction = (1 - bore.mm / strand) * 100;
                const Reached way{bore, warned || PlantWarns(area / BoreAreaOf(bore.mm), reduction),
                                  std::max(worst, reduction), parent};
                Reached& held = slots[slot];
                if (held.parent == kNoWay || (held.warned && !way.warned) ||
                    (held.warned == way.warned && way.largest_reduction < held.largest_reduction)) {
                    held = way;
                }
            }
            if (!any) {
                PlanMiss miss;
                miss.kind = PlanMiss::Kind::NoBore;
                miss.value_a = strand;
                miss.value_b = (1 - filling.front().mm / strand) * 100;
                miss.value_c = (1 - filling.back().mm / strand) * 100;
                Miss(miss, die, 2);
            }
        };
        if (die == 0) {
            fromStrand(FirstStrandDiameter(wires, wire.mm).diameter_mm, false, 0, kFirstDie);
        } else {
            for (std::size_t entry = 0; entry < before->size(); ++entry) {
                const Reached& from = (*before)[entry];
                const ChoiceRun closing = layers_->Closing(die, from.bore);
                if (index < closing.first || index >= closing.end) {
                    continue;
                }
                fromStrand(from.bore.mm + 2 * wire.mm, from.warned || index >= closing.warned_from,
                           from.largest_reduction, static_cast<int>(entry));
            }
        }
        for (const Reached& held : slots) {
            if (held.parent != kNoWay) {
                next.push_back(held);
            }
        }
    }

    // The bores the die can take with its wire after some bore the die before reached, each
    // without warnings when some way there has none. The reductions are left to the plans
    // offered (Ways): a bore's sources form one run of the bores before, so each is found by
    // two searches instead of a look at every pair.
    void ReachBores(std::size_t die, double area, std::size_t index) {
        const bool last = die == Last();
        const Diameter& wire = wires_[die];
        std::vector<Diameter> filling = bores_.Filling(last, area);
        std::erase_if(filling,
                      [&](const Diameter& bore) { return !bores_.FillMet(last, area, bore); });
        Frontier& next = frontiers_[die];
        next.clear();
        if (filling.empty()) {
            Miss(bores_.FillMiss(last, area), die, 2);
            return;
        }
        if (die == 0 || settings_.limits.diameter_reduction_max_percent) {
            Ways(die, area, index, die == 0 ? nullptr : &frontiers_[die - 1], next);
            return;
        }
        const Frontier& before = frontiers_[die - 1];
        // How many bores before, up to each, the wire's layer closes around, and how many of
        // them without a warning.
        closing_counts_.assign(1, 0);
        calm_counts_.assign(1, 0);
        for (const Reached& from : before) {
            const ChoiceRun closing = layers_->Closing(die, from.bore);
            const bool closes = index >= closing.first && index < closing.end;
            const bool calm = closes && !from.warned && index < closing.warned_from;
            closing_counts_.push_back(closing_counts_.back() + (closes ? 1 : 0));
            calm_counts_.push_back(calm_counts_.back() + (calm ? 1 : 0));
        }
        bool anyPair = false;
        for (const Diameter& bore : filling) {
            // The bores before whose strands this bore reduces within the band: a strand from
            // the bore over the band's most share kept to the bore over its least.
            const double shortest = bore.mm / bores_.MostShare() * (1 - kBandTolerance);
            const double longest = bore.mm / bores_.LeastShare() * (1 + kBandTolerance);
            const auto strandOf = [&](std::size_t entry) {
                return before[entry].bore.mm + 2 * wire.mm;
            };
            std::size_t lo = static_cast<std::size_t>(
                std::partition_point(
                    before.begin(), before.end(),
                    [&](const Reached& r) { return r.bore.mm + 2 * wire.mm < shortest; }) -
                before.begin());
            std::size_t hi = static_cast<std::size_t>(
                std::partition_point(
                    before.begin(), before.end(),
                    [&](const Reached& r) { return r.bore.mm + 2 * wire.mm <= longest; }) -
                before.begin());
            // The edges as ReductionMet decides them.
            while (lo < hi && !bores_.ReductionMet(bore, strandOf(lo))) {
                ++lo;
            }
            while (hi > lo && !bores_.ReductionMet(bore, strandOf(hi - 1))) {
                --hi;
            }
            if (closing_counts_[hi] == closing_counts_[lo]) {
                continue;
            }
            anyPair = true;
            const bool calm = calm_counts_[hi] > calm_counts_[lo];
            next.push_back({bore, !calm || PlantWarns(area / BoreAreaOf(bore.mm), 0), 0,
                            static_cast<int>(lo)});
        }
        if (!anyPair) {
            PlanMiss miss;
            miss.kind = PlanMiss::Kind::NoBore;
            miss.value_a = before.front().bore.mm + 2 * wire.mm;
            miss.value_b = (1 - filling.front().mm / miss.value_a) * 100;
            miss.value_c = (1 - filling.back().mm / miss.value_a) * 100;
            Miss(miss, die, 2);
        }
    }

    void Descend(std::size_t die, const Partial& before) {
        ChoiceRun run = WireRun(die);
        if (run.Empty()) {
            return;
        }
        if (die == 0) {
            firstChoices_ = std::max<std::size_t>(run.end - run.first, 1);
        }
        run.first = FirstReaching(die, before, run);
        // The sizes chosen before come first: a plan with fewer sizes ranks before any other.
        std::array<std::size_t, core::kDieCount> known{};
        std::size_t knownCount = 0;
        const std::vector<Diameter>& choices = space_.choices[die];
        for (const int size : before.sizes) {
            const auto found = std::lower_bound(
                choices.begin() + static_cast<std::ptrdiff_t>(run.first),
                choices.begin() + static_cast<std::ptrdiff_t>(run.end), size,
                [](const Diameter& d, int value) { return d.thousandths < value; });
            if (found != choices.begin() + static_cast<std::ptrdiff_t>(run.end) &&
                found->thousandths == size) {
                known[knownCount++] = static_cast<std::size_t>(found - choices.begin());
            }
        }
        // Smallest first, as the wires of the run are tried: at most one per die.
        for (std::size_t k = 1; k < knownCount; ++k) {
            for (std::size_t at = k; at > 0 && known[at - 1] > known[at]; --at) {
                std::swap(known[at - 1], known[at]);
            }
        }
        for (std::size_t k = 0; k < knownCount; ++k) {
            if (TryWire(die, before, run, known[k]) == Next::Stop) {
                break;
            }
        }
        if (stopped_ || !MayAddSize(before)) {
            return;
        }
        for (std::size_t index = run.first; index < run.end; ++index) {
            if (before.sizes.Has(choices[index].thousandths)) {
                continue;
            }
            if (TryWire(die, before, run, index) == Next::Stop) {
                return;
            }
        }
    }

    void TellTooMuchMetal(std::size_t die, double least) {
        PlanMiss miss;
        miss.kind = PlanMiss::Kind::TooMuchMetal;
        miss.value_a = least;
        miss.value_b = window_.most;
        Miss(miss, die, 1);
    }

    // The plant's own limits warn of a die beyond them.
    bool PlantWarns(double fill, double reduction) const {
        const PlantLimits& limits = settings_.limits;
        return (limits.fill_min && fill * 100 < *limits.fill_min * 100) ||
               (limits.fill_max && fill * 100 > *limits.fill_max * 100) ||
               (limits.diameter_reduction_max_percent &&
                reduction > *limits.diameter_reduction_max_percent);
    }

    // Why the checks of a plan do not let it be offered; nothing when they do.
    std::optional<std::string> Refusal(const ChecksResult& result,
                                       const std::vector<Diameter>& bores) const {
        if (result.verdict != CheckResult::Pass) {
            for (const Check& check : result.checks) {
                if (check.result == CheckResult::Fail && !AsksNewTooling(check)) {
                    return "the check of the " + check.name +
                           " fails: " + (check.value ? Shortest(*check.value) : std::string("-")) +
                           " against " + (check.limit ? Shortest(*check.limit) : std::string("-"));
                }
            }
            if (result.verdict != CheckResult::Fail) {
                return "the checks decide nothing";
            }
        }
        const Check* metal = MarginCheck(result);
        if (metal == nullptr || !metal->margin_percent ||
            *metal->margin_percent < request_.margin_percent) {
            return "the margin of the " + (metal ? metal->name : std::string("metal")) + " is " +
                   (metal && metal->margin_percent ? Fixed(*metal->margin_percent, 2) : "-") +
                   " %, below the " + Shortest(request_.margin_percent) + " % asked";
        }
        for (std::size_t die = 0; die < result.dies.size(); ++die) {
            const DieResult& made = result.dies[die];
            const bool layerOk =
                die == 0 || (made.layer_coverage_percent &&
                             InBand(*made.layer_coverage_percent, request_.coverage_percent));
            if (made.touches_strand != true || !made.diameter_reduction_percent ||
                !InBand(*made.diameter_reduction_percent, request_.reduction_percent) || !layerOk ||
                !bores_.FillMet(die == Last(), made.area_out_mm2, bores[die])) {
                return "die " + std::to_string(die + 1) + ": a fill of " +
                       Fixed(made.fill_percent, 2) + " % leaves a band unmet";
            }
        }
        return std::nullopt;
    }

    static double LargestReduction(const ChecksResult& result) {
        double largest = 0;
        for (const DieResult& die : result.dies) {
            largest = std::max(largest, die.diameter_reduction_percent.value_or(0));
        }
        return largest;
    }

    // The plans of the wires chosen: for each bore of the last die the best way to it.
    void OfferAll(const Partial& partial) {
        for (std::size_t die = 0; die < space_.wires.size(); ++die) {
            Ways(die, areas_[die], indices_[die], die == 0 ? nullptr : &ways_[die - 1], ways_[die]);
        }
        for (std::size_t entry = 0; entry < ways_[Last()].size(); ++entry) {
            Offer(partial, entry);
        }
    }

    // The plan that ends in the last die's bore of that entry.
    void Offer(const Partial& partial, std::size_t entry) {
        const Reached& end = ways_[Last()][entry];
        const PlanKey predicted{end.warned, static_cast<int>(partial.sizes.size()), partial.area,
                                end.largest_reduction};
        if (partial.area < window_.least - kBandTolerance || Beaten(predicted)) {
            return;
        }
        std::vector<Diameter> bores(space_.wires.size());
        int at = static_cast<int>(entry);
        for (std::size_t die = space_.wires.size(); die-- > 0;) {
            const Reached& reached = ways_[die][static_cast<std::size_t>(at)];
            bores[die] = reached.bore;
            at = reached.parent;
        }
        RankedPlan ranked;
        Plan& plan = ranked.plan;
        for (std::size_t die = 0; die < space_.wires.size(); ++die) {
            plan.dies.push_back({DiameterText(bores[die].thousandths),
                                 DiameterText(wires_[die].thousandths), space_.wires[die]});
            ranked.wires.push_back(wires_[die].thousandths);
            ranked.bores.push_back(bores[die].thousandths);
        }
        const std::vector<Die> dies = ValidDies(InputsOf(plan));
        plan.checks = CheckConductor(dies, settings_, plant_);
        if (space_.circular) {
            plan.note = CircularNote(settings_);
        }
        if (plant_ != nullptr) {
            plan.needs = NewTooling(dies, settings_.material, *plant_);
            AddNeedsToNote(plan);
        }
        if (const std::optional<std::string> refusal = Refusal(plan.checks, bores)) {
            PlanMiss miss;
            miss.kind = PlanMiss::Kind::Checks;
            miss.text = *refusal;
            Miss(miss, Last(), 3);
            return;
        }
        plan.wire_sizes = static_cast<int>(partial.sizes.size());
        plan.largest_reduction_percent = LargestReduction(plan.checks);
        ranked.key = {!plan.checks.warnings.empty(), plan.wire_sizes,
                      plan.checks.conductor->area_mm2, plan.largest_reduction_percent};
        pool_.Add(std::move(ranked));
    }

    const PlanRequest& request_;
    const Plant* plant_;  // the plans are checked against it; nullptr for none
    PlanSpace space_;
    Settings settings_;  // the request's, its target diameter the request's own
    double areaNeeded_;
    FillRange lastFill_;
    MetalWindow window_;
    PlanWatch& watch_;
    LayerTable full_;
    // The layers the checks do not warn of: searched first, their plans bound the full search.
    LayerTable calm_;
    LayerTable* layers_ = &full_;
    int pass_ = 0;
    int passes_ = 1;
    std::size_t budget_ = 1;  // the most wire sizes of the plans this pass looks for
    BoreRule bores_;
    PlanPool pool_;
    unsigned steps_ = 0;
    bool stopped_ = false;
    double place_[2] = {0, 0};  // how far die 1 and die 2 have come through their choices
    std::size_t firstChoices_ = 1;
    std::vector<Diameter> wires_;       // chosen per die
    std::vector<Frontier> frontiers_;   // per die, the bores reached with the wires chosen
    std::vector<Frontier> slots_;       // per die, room for the best way to each bore
    std::vector<Frontier> ways_;        // per die, the best way to each bore of a plan offered
    std::vector<double> areas_;         // per die, the metal after it with the wires chosen
    std::vector<std::size_t> indices_;  // per die, the wire chosen among its choices
    std::vector<int> closing_counts_;
    std::vector<int> calm_counts_;
    PlanMiss miss_;
};

}  // namespace

namespace {

// One search of the request, its plans checked against the plant.
PlanResult PlanOnce(const PlanRequest& request, PlanWatch& watch, const Plant* plant) {
    if (const std::optional<std::string> problem = PlanRequestError(request)) {
        throw std::invalid_argument(*problem);
    }
    if (request.target_annex_c) {
        // Planned as to a typed target: the band of the annex for the size.
        const std::variant<DiameterBand, std::string> band = AnnexCTarget(request.settings);
        if (const std::string* none = std::get_if<std::string>(&band)) {
            return {{}, *none};
        }
        PlanRequest typed = request;
        typed.target_annex_c = false;
        typed.target_diameter = std::get<DiameterBand>(band);
        return PlanChain(typed, watch);
    }
    Settings settings = request.settings;
    settings.measured.reset();
    // The plans are checked against the request's target diameter; the reference mass is the
    // settings' own.
    settings.target.diameter = request.target_diameter;
    Settings probe = settings;
    probe.target = {};
    const std::optional<double> areaNeeded = AreaNeeded(probe, request.margin_percent);
    if (!areaNeeded) {
        return {{},
                std::string(TitleOf(settings.standard)) + " holds no limit of the metal for " +
                    std::string(TitleOf(settings.material))};
    }
    if (watch.stop) {
        return {{}, {}, true};
    }
    PlanSpace space = SpaceOf(request, *areaNeeded);
    if (space.circular) {
        settings.compaction = Compaction::Circular;
    }
    PlanResult result;
    if (std::optional<std::string> refusal = WireCountRefusal(request, space)) {
        result.reason = *refusal;
    } else if (std::optional<std::string> cages =
                   plant ? CageRefusal(space.wires, *plant) : std::nullopt) {
        result.reason = *cages;
    } else if (std::optional<std::string> target =
                   TargetRefusal(request, *areaNeeded, LastFillRange(settings, space.circular))) {
        result.reason = *target;
    } else {
        result = Search(request, std::move(space), settings, *areaNeeded, watch, plant).Run();
    }
    return result;
}

// The plans from the plant's own tooling first, then those of the wider request that need a new
// die or wire, `count` in all; of more than one, the best of the latter keeps a place, so the
// wider request shows what it would buy.
PlanResult Merged(PlanResult own, PlanResult wider, std::size_t count) {
    if (own.stopped || wider.stopped) {
        return {{}, {}, true};
    }
    std::erase_if(wider.plans, [](const Plan& plan) { return plan.needs.empty(); });
    std::erase_if(own.plans, [](const Plan& plan) { return !plan.needs.empty(); });
    own.plans.resize(
        std::min(own.plans.size(), count - (wider.plans.empty() || count < 2 ? 0 : 1)));
    for (Plan& plan : wider.plans) {
        if (own.plans.size() < count) {
            own.plans.push_back(std::move(plan));
        }
    }
    if (own.plans.empty()) {
        return wider;
    }
    own.reason.clear();
    return own;
}

}  // namespace

PlanResult PlanChain(const PlanRequest& request, const Plant* plant) {
    PlanWatch watch;
    return PlanChain(request, watch, plant);
}

PlanResult PlanChain(const PlanRequest& request, PlanWatch& watch, const Plant* plant) {
    // The request narrowed to the plant's tooling, when that is wider and still a request: a
    // stock bore of four decimals is none the planner can take, and the wider request is planned
    // alone.
    std::optional<PlanRequest> own;
    if (plant != nullptr) {
        if (std::optional<PlanOptions> narrowed =
                NarrowedToPlant(request, *plant, request.settings.material)) {
            own = request;
            static_cast<PlanOptions&>(*own) = *narrowed;
            if (PlanRequestError(*own)) {
                own.reset();
            }
        }
    }
    PlanResult result;
    if (own) {
        PlanResult fromStock = PlanOnce(*own, watch, plant);
        result = Merged(std::move(fromStock), PlanOnce(request, watch, plant),
                        static_cast<std::size_t>(request.count));
    } else {
        result = PlanOnce(request, watch, plant);
    }
    if (!result.stopped) {
        watch.permille = 1000;
    }
    return result;
}

const Check* MarginCheck(const ChecksResult& result) {
    for (const Check& check : result.checks) {
        if ((check.name == kResistanceCheck || check.name == kAstmAreaCheck) &&
            check.result != CheckResult::NotHeld) {
            return &check;
        }
    }
    return nullptr;
}

core::ChainInputs InputsOf(const Plan& plan) {
    core::ChainInputs inputs{};
    for (std::size_t die = 0; die < plan.dies.size() && die < inputs.size(); ++die) {
        const PlannedDie& planned = plan.dies[die];
        inputs[die] = {planned.bore, planned.wire, std::to_string(planned.wires)};
    }
    return inputs;
}

}  // namespace conductor
