#pragma once
// How plans rank and which are offered: plans without warnings first, then fewer distinct wire
// sizes, then less metal, then the smaller largest diameter reduction; of two plans with the
// same wires whose bores all lie within 0.05 mm of each other, only the better is offered.

#include <cstddef>
#include <optional>
#include <vector>

#include "conductor/planner.h"

namespace conductor {

struct PlanKey {
    bool warned = false;
    int wire_sizes = 0;
    double area_mm2 = 0;
    double largest_reduction_percent = 0;
};

// Strictly better by the ranking.
bool Ranks(const PlanKey& a, const PlanKey& b);

// A bound for a partial plan is worse than the key when every plan it leads to ranks below it;
// ties within rounding are not worse.
bool BoundIsWorse(const PlanKey& bound, const PlanKey& key);

struct RankedPlan {
    PlanKey key;
    Plan plan;
    std::vector<int> wires;  // per die, thousandths of a millimetre
    std::vector<int> bores;
};

// Two plans are alike when their wires match and no bore differs by more than the gap.
bool Alike(const RankedPlan& a, const RankedPlan& b, int gap_thousandths);

// The passing plans found so far, and the key no plan may rank below to be offered. The bound
// comes from `count` plans that are pairwise unlike at twice the gap: a plan alike to two of
// them would make those alike to each other, so however many better plans come, at least
// `count` plans offered rank no worse than the bound.
class PlanPool {
  public:
    explicit PlanPool(int count) : count_(static_cast<std::size_t>(count)) {}

    void Add(RankedPlan plan);

    // Nothing until `count` such plans are held.
    const std::optional<PlanKey>& Bound() const { return bound_; }

    // The plans offered, best first: each the best of those alike to it that is left.
    std::vector<Plan> Offered();

  private:
    // The best plans pairwise unlike at that gap, at most count.
    std::vector<const RankedPlan*> Spread(int gap_thousandths) const;

    std::size_t count_;
    std::vector<RankedPlan> plans_;  // best first; of equal keys the first found first
    std::optional<PlanKey> bound_;
};

}  // namespace conductor
