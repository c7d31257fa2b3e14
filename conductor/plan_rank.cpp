/*
 * Orders finished plans and decides which stay in the pool. PlanPool::Add inserts each new plan by
 * Ranks, then derives a bound from the best mutually unlike plans and drops what ranks below it.
 * Bound gives that key to a caller, and BoundIsWorse compares a partial plan's key with such a
 * key. Offered thins the pool again at the smaller gap.
 */
#include "conductor/plan_rank.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace conductor {
namespace {

// Bores alike to within this are one way to make the conductor.
constexpr int kAlikeBoreGap = 50;
// Areas and reductions computed along two paths agree to about this share.
constexpr double kRankTolerance = 1e-9;

// The tolerance is a share of b but never less than 1e-9, so values near zero still compare
// sensibly; at 240 mm² the areas must differ by more than 0.00000024.
bool Less(double a, double b) {
    return a < b - kRankTolerance * std::max(1.0, std::fabs(b));
}

}  // namespace

bool Ranks(const PlanKey& a, const PlanKey& b) {
    if (a.warned != b.warned) {
        return !a.warned;
    }
    if (a.wire_sizes != b.wire_sizes) {
        return a.wire_sizes < b.wire_sizes;
    }
    // Compared exactly, without the tolerance: near-equality is not transitive, and the sorted
    // insertion in Add needs a strict order.
    if (a.area_mm2 != b.area_mm2) {
        return a.area_mm2 < b.area_mm2;
    }
    return a.largest_reduction_percent < b.largest_reduction_percent;
}

bool BoundIsWorse(const PlanKey& bound, const PlanKey& key) {
    if (bound.warned != key.warned) {
        return bound.warned;
    }
    if (bound.wire_sizes != key.wire_sizes) {
        return bound.wire_sizes > key.wire_sizes;
    }
    if (Less(key.area_mm2, bound.area_mm2)) {
        return true;
    }
    if (Less(bound.area_mm2, key.area_mm2)) {
        return false;
    }
    // The same order of criteria as Ranks, but a tie within rounding gives false, so a partial
    // plan that may still equal the key is not given up.
    return Less(key.largest_reduction_percent, bound.largest_reduction_percent);
}

bool Alike(const RankedPlan& a, const RankedPlan& b, int gap_thousandths) {
    if (a.wires != b.wires || a.bores.size() != b.bores.size()) {
        return false;
    }
    for (std::size_t die = 0; die < a.bores.size(); ++die) {
        if (std::abs(a.bores[die] - b.bores[die]) > gap_thousandths) {
            return false;
        }
    }
    return true;
}

std::vector<const RankedPlan*> PlanPool::Spread(int gap_thousandths) const {
    std::vector<const RankedPlan*> spread;
    // The plans are held best first, so taking each one unlike those already taken keeps the best
    // of every cluster. The pointers lead into plans_ and hold only until it changes.
    for (const RankedPlan& plan : plans_) {
        if (spread.size() == count_) {
            break;
        }
        if (std::none_of(spread.begin(), spread.end(), [&](const RankedPlan* kept) {
                return Alike(*kept, plan, gap_thousandths);
            })) {
            spread.push_back(&plan);
        }
    }
    return spread;
}

void PlanPool::Add(RankedPlan plan) {
    if (std::any_of(plans_.begin(), plans_.end(),
                    [&](const RankedPlan& held) { return Alike(held, plan, 0); })) {
        return;  // found again by a later pass
    }
    // upper_bound puts a plan after those of equal key, which keeps the first found in front.
    const auto place = std::upper_bound(
        plans_.begin(), plans_.end(), plan.key,
        [](const PlanKey& key, const RankedPlan& held) { return Ranks(key, held.key); });
    plans_.insert(place, std::move(plan));
    const std::vector<const RankedPlan*> spread = Spread(2 * kAlikeBoreGap);
    // The bound only tightens. A new plan can push out two others of the spread and leave a worse
    // last one, which must not loosen it.
    if (spread.size() == count_ && (!bound_ || Ranks(spread.back()->key, *bound_))) {
        bound_ = spread.back()->key;
    }
    if (bound_) {
        // A plan ranking below the bound is never offered, nor needed for the bound.
        const PlanKey bound = *bound_;
        std::erase_if(plans_, [&](const RankedPlan& held) { return Ranks(bound, held.key); });
    }
}

std::vector<Plan> PlanPool::Offered() {
    std::vector<Plan> offered;
    for (const RankedPlan* plan : Spread(kAlikeBoreGap)) {
        offered.push_back(plan->plan);
    }
    return offered;
}

}  // namespace conductor
