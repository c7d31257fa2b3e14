#include "conductor/planner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "conductor/chain_dies.h"
#include "conductor/conductor_checks.h"
#include "conductor/plan_limits.h"
#include "conductor/plan_miss.h"
#include "conductor/strand_geometry.h"
#include "conductor/text_format.h"

namespace conductor {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kFillTolerance = 1e-9;
// The search looks at its watch's stop every this many steps: a relaxed load, a few
// microseconds apart.
constexpr unsigned kStepsPerLook = 16;
// A layer that covers less of its core is no closed ring: its wires would wander into the gaps.
constexpr double kLeastCoveragePercent = 90;

double BoreArea(double mm) {
    return kPi * mm * mm / 4;
}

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

struct Bore {
    Diameter diameter;
    double fill;
};

class Search {
  public:
    Search(const PlanRequest& request, PlanSpace space, Settings settings, double areaNeeded,
           PlanWatch& watch)
        : request_(request),
          space_(std::move(space)),
          settings_(std::move(settings)),
          areaNeeded_(areaNeeded),
          watch_(watch),
          chosen_(space_.wires.size()) {
        least_rest_.assign(space_.wires.size() + 1, 0);
        for (std::size_t die = space_.wires.size(); die-- > 0;) {
            least_rest_[die] =
                least_rest_[die + 1] + WireArea(space_.wires[die], space_.choices[die].front().mm);
        }
    }

    PlanResult Run() {
        Descend(0, 0, 0);
        PlanResult result;
        if (stopped_) {
            result.stopped = true;
            return result;
        }
        for (Entry& entry : best_) {
            result.plans.push_back(std::move(entry.plan));
        }
        if (result.plans.empty()) {
            result.reason = Reason();
        }
        return result;
    }

  private:
    struct Entry {
        double area;
        Plan plan;
    };

    std::size_t Last() const { return space_.wires.size() - 1; }

    // The fill wanted at the die; a circular conductor's last die only sizes it.
    double FillOf(std::size_t die) const {
        if (die != Last()) {
            return request_.fill.max;
        }
        return space_.circular ? std::min(request_.fill_last, kPlanFillMin) : request_.fill_last;
    }

    // Below the least fill: with bores on the step, larger than the bore of a fill of 0.80
    // rounded up, so that every fill from 0.80 up can be met; a sizing die has no least fill.
    bool FillTooLow(std::size_t die, double area, const Diameter& bore) const {
        if (space_.circular && die == Last()) {
            return false;
        }
        if (!space_.stock_bores.empty()) {
            return area / BoreArea(bore.mm) < kPlanFillMin - kFillTolerance;
        }
        return bore.thousandths > RoundedBore(area, kPlanFillMin).thousandths;
    }

    // The smallest bore on the step that the metal fills at most to that share.
    Diameter RoundedBore(double area, double fill) const {
        const int step = space_.bore_step;
        int thousandths =
            static_cast<int>(std::ceil(BoreOfFill(area, fill) * 1000 / step - kFillTolerance)) *
            step;
        Diameter bore = DiameterOf(thousandths);
        while (area / BoreArea(bore.mm) > fill + kFillTolerance) {
            thousandths += step;
            bore = DiameterOf(thousandths);
        }
        return bore;
    }

    // The reason for no plan: a rule of the whole request, else the partial plan that came
    // furthest.
    std::string Reason() const {
        if ((request_.wire_sizes == WireSizes::One)) {
            if (std::optional<std::string> refusal = SameWireRefusal(space_, request_.fill.max)) {
                return *refusal;
            }
        }
        if (miss_.kind == PlanMiss::Kind::Metal) {
            return ReasonText(miss_, request_.margin_percent) +
                   MetalWayOut(space_, request_.fill.max, areaNeeded_);
        }
        const double most = MostMetal(space_, request_.fill.max);
        if (most < areaNeeded_) {
            return "the wires reach at most " + Fixed(most, 2) + " mm², short of the " +
                   Fixed(areaNeeded_, 2) + " mm² that a margin of " +
                   Shortest(request_.margin_percent) + " % needs" +
                   MetalWayOut(space_, request_.fill.max, areaNeeded_);
        }
        return ReasonText(miss_, request_.margin_percent);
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
        const double share = place_[0] + place_[1] / static_cast<double>(firstChoices_);
        const int permille = std::min(999, static_cast<int>(share * 1000));
        if (permille > watch_.permille.load(std::memory_order_relaxed)) {
            watch_.permille.store(permille, std::memory_order_relaxed);
        }
    }

    double Worst() const {
        return static_cast<int>(best_.size()) < request_.count
                   ? std::numeric_limits<double>::infinity()
                   : best_.back().area;
    }

    void Miss(PlanMiss miss, std::size_t die, int stage) {
        miss.die = static_cast<int>(die) + 1;
        miss.depth = static_cast<int>(die) * 3 + stage;
        Keep(miss_, miss);
    }

    // The choices of a die: every one, or with one diameter for all the one of die 1.
    std::pair<std::size_t, std::size_t> ChoiceRange(std::size_t die) const {
        if ((request_.wire_sizes == WireSizes::One) && die > 0) {
            const int wanted = space_.choices[0][chosen_[0]].thousandths;
            const std::vector<Diameter>& choices = space_.choices[die];
            const auto found =
                std::find_if(choices.begin(), choices.end(),
                             [wanted](const Diameter& d) { return d.thousandths == wanted; });
            const std::size_t index = static_cast<std::size_t>(found - choices.begin());
            return {index, found == choices.end() ? index : index + 1};
        }
        return {0, space_.choices[die].size()};
    }

    // The least metal the dies after this one can add: each layer the smallest wire that
    // covers enough of the smallest core its die's fill leaves.
    double LeastMetal(std::size_t die, double area) const {
        for (std::size_t next = die + 1; next < space_.wires.size(); ++next) {
            const double core = BoreOfFill(area, FillOf(next - 1));
            const std::vector<Diameter>& choices = space_.choices[next];
            const int wires = space_.wires[next];
            const auto covers =
                std::partition_point(choices.begin(), choices.end(), [&](const Diameter& d) {
                    return FitLayer(core, d.mm, wires).coverage_percent < kLeastCoveragePercent;
                });
            if (covers == choices.end()) {
                return std::numeric_limits<double>::infinity();
            }
            area += WireArea(wires, covers->mm);
        }
        return area;
    }

    // The bore for the metal at the die's fill, rounded up to the step or the next stock bore.
    std::optional<Bore> BoreFor(std::size_t die, double area) {
        const double wanted = FillOf(die);
        const auto fillOf = [area](const Diameter& d) { return area / BoreArea(d.mm); };
        if (space_.stock_bores.empty()) {
            const Diameter bore = RoundedBore(area, wanted);
            return Bore{bore, fillOf(bore)};
        }
        const double exact = BoreOfFill(area, wanted);
        const std::vector<Diameter>& stock = space_.stock_bores;
        auto found = std::find_if(stock.begin(), stock.end(), [&](const Diameter& d) {
            return fillOf(d) <= wanted + kFillTolerance;
        });
        if (found == stock.end()) {
            PlanMiss miss;
            miss.kind = PlanMiss::Kind::NoStockBore;
            miss.value_a = exact;
            miss.value_b = stock.back().mm;
            Miss(miss, die, 2);
            return std::nullopt;
        }
        return Bore{*found, fillOf(*found)};
    }

    // The first choice that covers enough of the core and, at the last die, brings the metal
    // needed; the choices before it are told as one miss, that of the largest.
    std::size_t FirstWorth(std::size_t die, std::size_t first, std::size_t end, double areaBefore,
                           double core) {
        const std::vector<Diameter>& choices = space_.choices[die];
        const int wires = space_.wires[die];
        const auto begin = choices.begin() + static_cast<std::ptrdiff_t>(first);
        const auto stop = choices.begin() + static_cast<std::ptrdiff_t>(end);
        auto worth = begin;
        if (die > 0) {
            worth = std::partition_point(worth, stop, [&](const Diameter& d) {
                return FitLayer(core, d.mm, wires).coverage_percent < kLeastCoveragePercent;
            });
            if (worth != begin) {
                const Diameter& loose = *std::prev(worth);
                PlanMiss miss;
                miss.kind = PlanMiss::Kind::LooseLayer;
                miss.wires = wires;
                miss.value_a = loose.mm;
                miss.value_b = core;
                miss.value_c = FitLayer(core, loose.mm, wires).coverage_percent;
                Miss(miss, die, 0);
            }
        }
        if (die == Last()) {
            const auto shortOfMetal = worth;
            worth = std::partition_point(worth, stop, [&](const Diameter& d) {
                return areaBefore + WireArea(wires, d.mm) < areaNeeded_;
            });
            if (worth != shortOfMetal) {
                PlanMiss miss;
                miss.kind = PlanMiss::Kind::Metal;
                miss.value_a = areaBefore + WireArea(wires, std::prev(worth)->mm);
                miss.value_b = areaNeeded_;
                Miss(miss, die, 1);
            }
        }
        return static_cast<std::size_t>(worth - choices.begin());
    }

    void Descend(std::size_t die, double areaBefore, double core) {
        const int wires = space_.wires[die];
        const auto [first, end] = ChoiceRange(die);
        if (die == 0) {
            firstChoices_ = std::max<std::size_t>(end - first, 1);
        }
        for (std::size_t index = FirstWorth(die, first, end, areaBefore, core); index < end;
             ++index) {
            Progress(die, index - first, end - first);
            if (Stopping()) {
                return;
            }
            const Diameter& wire = space_.choices[die][index];
            const double area = areaBefore + WireArea(wires, wire.mm);
            if (area + least_rest_[die + 1] > Worst() ||
                (!(request_.wire_sizes == WireSizes::One) && LeastMetal(die, area) > Worst())) {
                break;
            }
            if (die > 0) {
                const LayerFit fit = FitLayer(core, wire.mm, wires);
                if (fit.max_wires < wires) {
                    PlanMiss miss;
                    miss.kind = PlanMiss::Kind::LayerFit;
                    miss.wires = wires;
                    miss.max_wires = fit.max_wires;
                    miss.value_a = wire.mm;
                    miss.value_b = core;
                    miss.value_c = fit.core_needed_mm.value_or(0);
                    Miss(miss, die, 0);
                    break;
                }
                if (fit.coverage_percent < kLeastCoveragePercent) {
                    PlanMiss miss;
                    miss.kind = PlanMiss::Kind::LooseLayer;
                    miss.wires = wires;
                    miss.value_a = wire.mm;
                    miss.value_b = core;
                    miss.value_c = fit.coverage_percent;
                    Miss(miss, die, 0);
                    continue;
                }
            }
            const double reach = (request_.wire_sizes == WireSizes::One)
                                     ? area
                                     : MostMetal(space_, request_.fill.max, die, area);
            if (reach < areaNeeded_ &&
                (!(request_.wire_sizes == WireSizes::One) || die == Last())) {
                PlanMiss miss;
                miss.kind = PlanMiss::Kind::Metal;
                miss.value_a = reach;
                miss.value_b = areaNeeded_;
                Miss(miss, die, 1);
                continue;
            }
            const std::optional<Bore> bore = BoreFor(die, area);
            if (!bore) {
                break;
            }
            if (FillTooLow(die, area, bore->diameter)) {
                PlanMiss miss;
                miss.kind = PlanMiss::Kind::LowFill;
                miss.value_a = bore->diameter.mm;
                miss.value_b = bore->fill;
                Miss(miss, die, 2);
                continue;
            }
            const double strand =
                die == 0 ? FirstStrandDiameter(wires, wire.mm).diameter_mm : core + 2 * wire.mm;
            if (bore->diameter.mm >= strand) {
                PlanMiss miss;
                miss.kind = PlanMiss::Kind::NoTouch;
                miss.value_a = bore->diameter.mm;
                miss.value_b = strand;
                miss.value_c = area / BoreArea(strand);
                Miss(miss, die, 2);
                continue;
            }
            chosen_[die] = index;
            bores_.resize(die);
            bores_.push_back(bore->diameter);
            if (die == Last()) {
                Offer();
            } else {
                Descend(die + 1, area, bore->diameter.mm);
            }
        }
    }

    // Why the checks of a plan do not let it be offered; nothing when they do.
    std::optional<std::string> Refusal(const ChecksResult& result) const {
        if (result.verdict != CheckResult::Pass) {
            for (const Check& check : result.checks) {
                if (check.result == CheckResult::Fail) {
                    return "the check of the " + check.name +
                           " fails: " + (check.value ? Shortest(*check.value) : std::string("-")) +
                           " against " + (check.limit ? Shortest(*check.limit) : std::string("-"));
                }
            }
            return "the checks decide nothing";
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
            if (made.touches_strand != true || FillTooLow(die, made.area_out_mm2, bores_[die]) ||
                made.fill_percent > FillOf(die) * 100 + kFillTolerance) {
                return "die " + std::to_string(die + 1) + ": a fill of " +
                       Fixed(made.fill_percent, 2) + " %";
            }
        }
        return std::nullopt;
    }

    void Offer() {
        Plan plan;
        for (std::size_t die = 0; die < space_.wires.size(); ++die) {
            plan.dies.push_back({DiameterText(bores_[die].thousandths),
                                 DiameterText(space_.choices[die][chosen_[die]].thousandths),
                                 space_.wires[die]});
        }
        const std::vector<Die> dies = ValidDies(InputsOf(plan));
        plan.checks = CheckConductor(dies, settings_);
        if (space_.circular) {
            plan.note = CircularNote(settings_);
        }
        if (const std::optional<std::string> refusal = Refusal(plan.checks)) {
            PlanMiss miss;
            miss.kind = PlanMiss::Kind::Checks;
            miss.text = *refusal;
            Miss(miss, Last(), 3);
            return;
        }
        const double area = plan.checks.conductor->area_mm2;
        const auto place =
            std::upper_bound(best_.begin(), best_.end(), area,
                             [](double value, const Entry& entry) { return value < entry.area; });
        best_.insert(place, Entry{area, std::move(plan)});
        if (static_cast<int>(best_.size()) > request_.count) {
            best_.pop_back();
        }
    }

    const PlanRequest& request_;
    PlanSpace space_;
    Settings settings_;  // the request's, without a measured resistance or a target
    double areaNeeded_;
    PlanWatch& watch_;
    unsigned steps_ = 0;
    bool stopped_ = false;
    double place_[2] = {0, 0};  // how far die 1 and die 2 have come through their choices
    std::size_t firstChoices_ = 1;
    std::vector<double> least_rest_;  // the least metal of the dies from each die on
    std::vector<std::size_t> chosen_;
    std::vector<Diameter> bores_;
    std::vector<Entry> best_;  // least metal first
    PlanMiss miss_;
};

}  // namespace

PlanResult PlanChain(const PlanRequest& request) {
    PlanWatch watch;
    return PlanChain(request, watch);
}

PlanResult PlanChain(const PlanRequest& request, PlanWatch& watch) {
    if (const std::optional<std::string> problem = PlanRequestError(request)) {
        throw std::invalid_argument(*problem);
    }
    Settings settings = request.settings;
    settings.measured.reset();
    // The search does not plan to a target: one kept in the checks' settings that the request
    // started from would turn every plan away.
    settings.target = {};
    const std::optional<double> areaNeeded = AreaNeeded(settings, request.margin_percent);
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
    } else {
        result = Search(request, std::move(space), settings, *areaNeeded, watch).Run();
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
