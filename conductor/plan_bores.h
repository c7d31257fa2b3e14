#pragma once
// The bores a die may take for the metal it holds: on the bore step or from the stock, with its
// fill in the band (the last die's at the fill asked, or in the accepted range when the bore is
// the target diameter) and its diameter reduction of the strand in the reduction band.

#include <vector>

#include "conductor/plan_miss.h"
#include "conductor/plan_space.h"
#include "conductor/plan_window.h"

namespace conductor {

class BoreRule {
  public:
    BoreRule(const PlanSpace& space, const PlanOptions& options, FillRange last);

    // Whether the fill of the metal in the bore keeps to the die's rule, as the checks found it.
    bool FillMet(bool last, double area, const Diameter& bore) const;

    // Bounds on the bore of a die before the last: at the band's most fill, and at its least
    // with the one step a band narrower than a step may take (with bores in stock, at 0.80).
    double SmallestCore(double area) const;
    double LargestCore(double area) const;
    // The share of the strand a bore keeps at the band's largest and least reduction.
    double LeastShare() const { return 1 - reduction_.max / 100; }
    double MostShare() const { return 1 - reduction_.min / 100; }

    // The bores whose fill keeps to the die's rule, before the reduction is looked at.
    std::vector<Diameter> Filling(bool last, double area) const;
    // Why no bore fills to the rule.
    PlanMiss FillMiss(bool last, double area) const;
    bool ReductionMet(const Diameter& bore, double strand_mm) const;

  private:
    // The bores on the step or in stock between the two diameters.
    std::vector<Diameter> Between(double low_mm, double high_mm) const;
    // The smallest bore on the step or in stock that the metal fills at most to that share.
    std::optional<Diameter> AtMost(double area, double fill) const;
    // A fill band narrower than the bore step: the bore just below its top, when the next
    // smaller one fills above it.
    std::optional<Diameter> NarrowBand(double area, Band fill) const;
    const PlanSpace& space_;
    Band fill_;
    double fillLast_;
    std::optional<DiameterBand> target_;
    FillRange last_;
    Band reduction_;
};

}  // namespace conductor
