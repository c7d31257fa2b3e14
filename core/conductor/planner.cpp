/*
 * Finds chains of dies that reach a wanted margin on the conductor's metal with as little metal as
 * possible. PlanChain turns the margin into an area through a probe run of the checks, then a
 * depth-first search picks a wire diameter die by die and derives each bore from the metal so far
 * and the fill. Bounds on the metal still to come cut branches that cannot beat the plans held or
 * cannot reach the area. A complete chain goes through the same checks before it joins the list,
 * which is sorted by area. Rejected choices leave a miss, from which the reason is written when no
 * plan is found. Pruning and binary searches rely on diameters standing smallest first.
 */
#include "core/conductor/planner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "core/conductor/chain_dies.h"
#include "core/conductor/conductor_checks.h"
#include "core/conductor/plan_miss.h"
#include "core/conductor/plan_space.h"
#include "core/conductor/strand_geometry.h"
#include "core/conductor/text_format.h"

namespace core::conductor {
namespace {

constexpr double kPi = std::numbers::pi;
// Slack for rounding when fills are compared or a bore is rounded up to the step, so that a value
// meant to lie exactly on the limit is not pushed past it.
constexpr double kFillTolerance = 1e-9;
// A layer that covers less of its core is no closed ring: its wires would wander into the gaps.
constexpr double kLeastCoveragePercent = 90;

double WireArea(int wires, double mm) {
    return wires * kPi * mm * mm / 4;
}

double BoreArea(double mm) {
    return kPi * mm * mm / 4;
}

// The bore whose area the metal fills at that share.
double BoreOfFill(double area, double fill) {
    // Solves fill = area / (pi d^2 / 4) for d: 40 mm2 at a fill of 0.9 gives 7.5225 mm.
    return std::sqrt(area / fill * 4 / kPi);
}

// The least metal that meets the margin, from the checks of a probe chain: a resistance falls
// as 1/area, an area limit is an area.
std::optional<double> AreaNeeded(const Settings& settings, double margin_percent) {
    // The probe's own verdict does not matter: its result is read for the check that governs the
    // metal and for the least area.
    const std::vector<Die> probe = {{10, 2.5, 19}};
    const ChecksResult result = CheckConductor(probe, settings);
    const Check* check = MarginCheck(result);
    if (check == nullptr || !result.conductor || !result.conductor->area_min_mm2) {
        return std::nullopt;
    }
    const double least = *result.conductor->area_min_mm2;
    // With a least area of 100 mm2 and a margin of 2 %, a resistance limit needs 100 / 0.98 =
    // 102.04 mm2, since resistance must fall 2 % below it; an area limit needs 102 mm2.
    return check->name == kResistanceCheck ? least / (1 - margin_percent / 100)
                                           : least * (1 + margin_percent / 100);
}

// A bore with the share of its area that the metal fills, as a fraction; the checks report fill in
// percent.
struct Bore {
    Diameter diameter;
    double fill;
};

// One depth-first run over the plan space. The chosen wires and bores describe the branch being
// explored and are overwritten as the search moves on. Run moves the plans out of the list, so an
// object serves one run.
class Search {
  public:
    Search(const PlanRequest& request, PlanSpace space, Settings settings, double areaNeeded)
        : request_(request),
          space_(std::move(space)),
          settings_(std::move(settings)),
          areaNeeded_(areaNeeded),
          chosen_(space_.wires.size()) {
        // Summed from the last die backwards, with a zero entry past the end so that the last die
        // can look up the one after it. Dies needing at least 20, 30 and 40 mm2 give 90, 70, 40,
        // 0. Every die must have at least one choice, as front() is taken. The member space_ is
        // read because the parameter has been moved from.
        least_rest_.assign(space_.wires.size() + 1, 0);
        for (std::size_t die = space_.wires.size(); die-- > 0;) {
            least_rest_[die] =
                least_rest_[die + 1] + WireArea(space_.wires[die], space_.choices[die].front().mm);
        }
    }

    PlanResult Run() {
        // Die 1 starts with no metal and no core; the layer tests are skipped for it.
        Descend(0, 0, 0);
        PlanResult result;
        for (Entry& entry : best_) {
            result.plans.push_back(std::move(entry.plan));
        }
        if (result.plans.empty()) {
            result.reason = ReasonText(miss_, request_.margin_percent);
        }
        return result;
    }

  private:
    struct Entry {
        double area;
        Plan plan;
    };

    std::size_t Last() const { return space_.wires.size() - 1; }

    // The last die has a fill of its own; all the dies before it share the other.
    double FillOf(std::size_t die) const {
        return die == Last() ? request_.fill_last : request_.fill;
    }

    // The area a new plan has to beat. It is infinite until the requested number of plans is held,
    // so nothing is pruned for its metal before that.
    double Worst() const {
        return static_cast<int>(best_.size()) < request_.count
                   ? std::numeric_limits<double>::infinity()
                   : best_.back().area;
    }

    void Miss(PlanMiss miss, std::size_t die, int stage) {
        miss.die = static_cast<int>(die) + 1;
        // Grows with how far the plan got: stage 0 is the layer, 1 the metal, 2 the bore, 3 the
        // final checks. Die 2 at stage 2 has depth 5 and die 3 at stage 0 has 6. Stage 3 is used
        // at the last die alone, so it never coincides with a following die's stage 0.
        miss.depth = static_cast<int>(die) * 3 + stage;
        Keep(miss_, miss);
    }

    // The choices of a die: every one, or with one diameter for all the one of die 1.
    std::pair<std::size_t, std::size_t> ChoiceRange(std::size_t die) const {
        if (request_.same_wire && die > 0) {
            // Matched by diameter, not by index, since the lists of two dies may differ. Descend
            // sets the choice of die 1 before it goes deeper. A diameter this die lacks gives an
            // empty range.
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

    // The largest bore a die may take for that metal: its fill's bore rounded up by at most
    // two steps, or with bores in stock the one a fill of 0.80 leaves.
    double LargestBore(std::size_t die, double area) const {
        if (!space_.stock_bores.empty()) {
            return BoreOfFill(area, kPlanFillMin);
        }
        // The bore step is in thousandths, hence the division: 7.5225 mm with a step of 10 gives
        // 7.5425 mm.
        return BoreOfFill(area, FillOf(die)) + 2 * space_.bore_step / 1000.0;
    }

    // The most metal the dies after this one can add, each wire the largest that fits around
    // the largest core the die before it leaves.
    double MostMetal(std::size_t die, double area) const {
        // An upper bound: the area passed in already holds this die's metal, and each round sizes
        // the core from the most metal so far. At the last die the loop does not run and the area
        // comes back unchanged.
        for (std::size_t next = die + 1; next < space_.wires.size(); ++next) {
            const double core = LargestBore(next - 1, area);
            const std::vector<Diameter>& choices = space_.choices[next];
            const int wires = space_.wires[next];
            // Relies on the number of wires that fit not rising with their diameter, so the
            // fitting choices stand first.
            const auto fits = std::partition_point(
                choices.begin(), choices.end(),
                [&](const Diameter& d) { return FitLayer(core, d.mm, wires).max_wires >= wires; });
            if (fits == choices.begin()) {
                // No layer fits at all: the layer fit, not the metal, is what stops the plan.
                return std::numeric_limits<double>::infinity();
            }
            area += WireArea(wires, std::prev(fits)->mm);
        }
        return area;
    }

    // The least metal the dies after this one can add: each layer the smallest wire that
    // covers enough of the smallest core its die's fill leaves.
    double LeastMetal(std::size_t die, double area) const {
        // A lower bound: bores are rounded up from the fill's exact bore, so that exact bore is
        // the smallest core the next layer can meet.
        for (std::size_t next = die + 1; next < space_.wires.size(); ++next) {
            const double core = BoreOfFill(area, FillOf(next - 1));
            const std::vector<Diameter>& choices = space_.choices[next];
            const int wires = space_.wires[next];
            const auto covers =
                std::partition_point(choices.begin(), choices.end(), [&](const Diameter& d) {
                    return FitLayer(core, d.mm, wires).coverage_percent < kLeastCoveragePercent;
                });
            if (covers == choices.end()) {
                // While fewer plans are held than asked for, the area to beat is infinite too and
                // the comparison does not prune, so the loose layer is still met and recorded.
                return std::numeric_limits<double>::infinity();
            }
            area += WireArea(wires, covers->mm);
        }
        return area;
    }

    // The bore for the metal at the die's fill, rounded up to the step or the next stock bore.
    std::optional<Bore> BoreFor(std::size_t die, double area) {
        const double wanted = FillOf(die);
        const double exact = BoreOfFill(area, wanted);
        const auto fillOf = [area](const Diameter& d) { return area / BoreArea(d.mm); };
        if (space_.stock_bores.empty()) {
            const int step = space_.bore_step;
            // An exact bore of 7.5225 mm with a step of 10 is 752.25 steps, rounded up to 753, or
            // 7.53 mm; 40 mm2 of metal then fills 0.898 of it. The tolerance keeps 753.0000000001
            // steps at 753.
            int thousandths =
                static_cast<int>(std::ceil(exact * 1000 / step - kFillTolerance)) * step;
            Diameter bore = DiameterOf(thousandths);
            // The stored diameter is a widened 32-bit float and may lie just below its decimal
            // text, so the fill is tested again and the bore opened until it holds.
            while (fillOf(bore) > wanted + kFillTolerance) {
                thousandths += step;
                bore = DiameterOf(thousandths);
            }
            return Bore{bore, fillOf(bore)};
        }
        const std::vector<Diameter>& stock = space_.stock_bores;
        // Stock stands smallest first, so the first bore that does not exceed the fill is the
        // tightest one allowed.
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
        // Both binary searches need their test to turn just once along the ascending diameters:
        // coverage and metal grow with the wire. An empty range returns its start and records no
        // miss.
        const std::vector<Diameter>& choices = space_.choices[die];
        const int wires = space_.wires[die];
        const auto begin = choices.begin() + static_cast<std::ptrdiff_t>(first);
        const auto stop = choices.begin() + static_cast<std::ptrdiff_t>(end);
        auto worth = begin;
        // Die 1 has no core to cover.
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
            // The second search starts where the first ended, so a miss of metal is recorded only
            // for choices that already cover the core.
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

    // Tries the wires of one die in ascending order, given the metal and the bore of the dies
    // before it. A failure that a thicker wire can only worsen ends the loop; one that a thicker
    // wire may cure moves on to the next choice.
    void Descend(std::size_t die, double areaBefore, double core) {
        const int wires = space_.wires[die];
        const auto [first, end] = ChoiceRange(die);
        for (std::size_t index = FirstWorth(die, first, end, areaBefore, core); index < end;
             ++index) {
            const Diameter& wire = space_.choices[die][index];
            const double area = areaBefore + WireArea(wires, wire.mm);
            // Thicker wires only add metal, so once the least total exceeds the worst plan held
            // the remaining choices do too. The cheap sum is tested before the costlier bound.
            // With one diameter for all dies that bound is not used, as it picks each layer's wire
            // freely.
            if (area + least_rest_[die + 1] > Worst() ||
                (!request_.same_wire && LeastMetal(die, area) > Worst())) {
                break;
            }
            if (die > 0) {
                const LayerFit fit = FitLayer(core, wire.mm, wires);
                // Thicker wires fit in smaller numbers around the same core, so no later choice
                // can pass.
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
            const double reach = request_.same_wire ? area : MostMetal(die, area);
            // With one diameter for all dies the reach is just the metal so far, which says
            // nothing before the last die, so the test waits until then.
            if (reach < areaNeeded_ && (!request_.same_wire || die == Last())) {
                PlanMiss miss;
                miss.kind = PlanMiss::Kind::Metal;
                miss.value_a = reach;
                miss.value_b = areaNeeded_;
                Miss(miss, die, 1);
                continue;
            }
            const std::optional<Bore> bore = BoreFor(die, area);
            // More metal would need a still larger bore than the largest in stock.
            if (!bore) {
                break;
            }
            // Rounding up, above all to a stock bore, can leave the fill too low; a thicker wire
            // may fill the same bore better.
            if (bore->fill < kPlanFillMin) {
                PlanMiss miss;
                miss.kind = PlanMiss::Kind::LowFill;
                miss.value_a = bore->diameter.mm;
                miss.value_b = bore->fill;
                Miss(miss, die, 2);
                continue;
            }
            const double strand =
                die == 0 ? FirstStrandDiameter(wires, wire.mm).diameter_mm : core + 2 * wire.mm;
            // A bore as wide as the strand does not press on it. Around a core of 7.53 mm, wires
            // of 2.5 mm make a strand of 12.53 mm, so the bore must be smaller. The third value of
            // the miss is the fill at which bore and strand would be equal.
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
            // Drops the bores left by an earlier branch at this die and deeper, so that the list
            // ends with the bore of this die.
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
        // A verdict other than a pass need not come from a failed check; without one, nothing was
        // decided.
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
            // Tests the dies as the checks computed them from the plan's texts, not the search's
            // own figures. Fills are fractions here and percentages there, hence the factor of
            // 100.
            if (made.touches_strand != true ||
                made.fill_percent < kPlanFillMin * 100 - kFillTolerance ||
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
        // The dies are rebuilt from the texts the plan hands out, so the checks judge those
        // diameters and not values of the search.
        const std::vector<Die> dies = ValidDies(InputsOf(plan));
        plan.checks = CheckConductor(dies, settings_);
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

    // Held by reference, so the request must outlive the search; PlanChain builds and runs the
    // search within one statement.
    const PlanRequest& request_;
    PlanSpace space_;
    Settings settings_;  // the request's, without a measured resistance
    double areaNeeded_;
    std::vector<double> least_rest_;  // the least metal of the dies from each die on
    // For each die, the index into its choices; entries past the current die are left over from
    // earlier branches.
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
    // A faulty request throws, while a valid one that cannot be planned returns a result with a
    // reason.
    if (const std::optional<std::string> problem = PlanRequestError(request)) {
        throw std::invalid_argument(*problem);
    }
    Settings settings = request.settings;
    // Removed before the probe, so that the area needed and the checks of every plan rest on the
    // same settings.
    settings.measured.reset();
    const std::optional<double> areaNeeded = AreaNeeded(settings, request.margin_percent);
    if (!areaNeeded) {
        return {{},
                std::string(TitleOf(settings.standard)) + " holds no limit of the metal for " +
                    std::string(TitleOf(settings.material))};
    }
    if (watch.stop) {
        return {{}, {}, true};
    }
    PlanResult result = Search(request, SpaceOf(request), settings, *areaNeeded).Run();
    watch.permille = 1000;
    return result;
}

// Takes the first resistance or area check that is held, in the order of the result, or null when
// there is none. The pointer leads into the result's own checks and is valid only as long as they
// are.
const Check* MarginCheck(const ChecksResult& result) {
    for (const Check& check : result.checks) {
        if ((check.name == kResistanceCheck || check.name == kAstmAreaCheck) &&
            check.result != CheckResult::NotHeld) {
            return &check;
        }
    }
    return nullptr;
}

ChainInputs InputsOf(const Plan& plan) {
    ChainInputs inputs{};
    // Dies beyond the window's number are left out, and inputs without a planned die stay empty.
    for (std::size_t die = 0; die < plan.dies.size() && die < inputs.size(); ++die) {
        const PlannedDie& planned = plan.dies[die];
        inputs[die] = {planned.bore, planned.wire, std::to_string(planned.wires)};
    }
    return inputs;
}

}  // namespace core::conductor
