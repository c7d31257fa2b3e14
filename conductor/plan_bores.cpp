/*
 * Decides which bores a die may have for a given metal area, either from the die stock or, when
 * that is empty, from multiples of the bore step. Filling proposes bores, FillMet and ReductionMet
 * judge a given one, SmallestCore and LargestCore bound the search, and FillMiss tells why nothing
 * was found. They share AtMost and NarrowBand, so a change to either moves both what is proposed
 * and what is accepted. The last die follows rules of its own, which depend on whether a target
 * diameter is set.
 */
#include "conductor/plan_bores.h"

#include <algorithm>
#include <cmath>

#include "conductor/plan_limits.h"
#include "conductor/planner.h"

namespace conductor {
namespace {

constexpr double kTolerance = 1e-9;

}  // namespace

// For a circular strand the last die's fill is capped at the planner's least fill, so AtMost then
// picks a bore with at least that much room.
BoreRule::BoreRule(const PlanSpace& space, const PlanOptions& options, FillRange last)
    : space_(space),
      fill_(options.fill),
      fillLast_(space.circular ? std::min(options.fill_last, kPlanFillMin) : options.fill_last),
      target_(options.target_diameter),
      last_(last),
      reduction_(options.reduction_percent) {}

std::vector<Diameter> BoreRule::Between(double low_mm, double high_mm) const {
    std::vector<Diameter> bores;
    if (!space_.stock_bores.empty()) {
        // A stock bore is compared as typed: 11.8 is kept as the float 11.8000002, which a
        // target of 11.8 must take.
        for (const Diameter& bore : space_.stock_bores) {
            const double typed = bore.thousandths / 1000.0;
            if (typed >= low_mm - kTolerance && typed <= high_mm + kTolerance) {
                bores.push_back(bore);
            }
        }
        return bores;
    }
    // Rounds up to a multiple of the step: from 11.82 mm in steps of 0.05 mm the first bore is
    // 11.85. The small allowance keeps a limit that lies on a step from being pushed to the next
    // one by rounding error.
    const int step = space_.bore_step;
    const int first = static_cast<int>(std::ceil(low_mm * 1000 / step - 1e-6)) * step;
    // Starting at one step or more keeps out a bore of zero.
    for (int thousandths = std::max(first, step); thousandths <= high_mm * 1000 + step * 1e-6;
         thousandths += step) {
        bores.push_back(DiameterOf(thousandths));
    }
    return bores;
}

std::optional<Diameter> BoreRule::AtMost(double area, double fill) const {
    const auto fillOf = [area](const Diameter& d) { return area / BoreAreaOf(d.mm); };
    if (!space_.stock_bores.empty()) {
        const std::vector<Diameter>& stock = space_.stock_bores;
        // The fill falls as the bore grows, so in a stock sorted by bore the first match is the
        // smallest.
        const auto found = std::find_if(stock.begin(), stock.end(), [&](const Diameter& d) {
            return fillOf(d) <= fill + kTolerance;
        });
        return found == stock.end() ? std::nullopt : std::optional<Diameter>(*found);
    }
    const int step = space_.bore_step;
    int thousandths =
        static_cast<int>(std::ceil(BoreOfFill(area, fill) * 1000 / step - kTolerance)) * step;
    Diameter bore = DiameterOf(thousandths);
    // Steps on while the rounded bore is still too full. Without a stock this always ends with a
    // bore, which FillMet relies on when it reads the result unchecked.
    while (fillOf(bore) > fill + kTolerance) {
        thousandths += step;
        bore = DiameterOf(thousandths);
    }
    return bore;
}

// Finds the bore to use when the band is too narrow to hold one. An area of 100 mm² at a fill of
// 0.90 to 0.91 asks for about 11.83 to 11.89 mm; in steps of 0.1 mm none lies there, so 11.9 is
// taken at a fill just under 0.90.
std::optional<Diameter> BoreRule::NarrowBand(double area, Band fill) const {
    const std::optional<Diameter> bore = AtMost(area, fill.max);
    if (!bore) {
        return std::nullopt;
    }
    if (!space_.stock_bores.empty()) {
        // A stock bore need only keep the metal at the least fill the planner takes.
        if (area / BoreAreaOf(bore->mm) >= kPlanFillMin - kTolerance) {
            return bore;
        }
        return std::nullopt;
    }
    const Diameter smaller = DiameterOf(bore->thousandths - space_.bore_step);
    // The size is tested first, so that no fill is computed for a smaller bore of zero.
    if (bore->thousandths <= space_.bore_step ||
        area / BoreAreaOf(smaller.mm) > fill.max + kTolerance) {
        return bore;
    }
    return std::nullopt;
}

bool BoreRule::ReductionMet(const Diameter& bore, double strand_mm) const {
    const double reduction = (1 - bore.mm / strand_mm) * 100;
    // A bore as large as the strand fails even where the least reduction is 0.
    return bore.mm < strand_mm && reduction >= reduction_.min - kTolerance &&
           reduction <= reduction_.max + kTolerance;
}

bool BoreRule::FillMet(bool last, double area, const Diameter& bore) const {
    const double fill = area / BoreAreaOf(bore.mm);
    if (last && !target_) {
        // Bores are rounded up, so that every fill from 0.80 up can be met; a sizing die has no
        // least fill.
        if (fill > fillLast_ + kTolerance) {
            return false;
        }
        if (space_.circular) {
            return true;
        }
        if (!space_.stock_bores.empty()) {
            return fill >= kPlanFillMin - kTolerance;
        }
        // Rounding up may leave the fill a little under the least, so the bore is compared with
        // the one AtMost gives for that fill.
        return bore.thousandths <= AtMost(area, kPlanFillMin)->thousandths;
    }
    const Band band = last ? Band{last_.min, last_.max} : fill_;
    if (fill >= band.min - kTolerance && fill <= band.max + kTolerance) {
        return true;
    }
    // Accepts the bore Filling falls back to. It can differ from those passed above only when no
    // bore lies in the band.
    const std::optional<Diameter> narrow = last ? std::nullopt : NarrowBand(area, band);
    return narrow && narrow->thousandths == bore.thousandths;
}

double BoreRule::SmallestCore(double area) const {
    return BoreOfFill(area, fill_.max) * (1 - kTolerance);
}

// The upper bound has to reach the bores NarrowBand may add: down to the planner's least fill from
// a stock, otherwise up to one step past the band.
double BoreRule::LargestCore(double area) const {
    if (!space_.stock_bores.empty()) {
        return BoreOfFill(area, kPlanFillMin) * (1 + kTolerance);
    }
    return BoreOfFill(area, fill_.min) + space_.bore_step / 1000.0;
}

std::vector<Diameter> BoreRule::Filling(bool last, double area) const {
    if (last && !target_) {
        const std::optional<Diameter> bore = AtMost(area, fillLast_);
        return bore ? std::vector<Diameter>{*bore} : std::vector<Diameter>{};
    }
    // The bore must lie both in the target's range and in the range the last fill allows. The
    // floor of 1e-3 keeps a least fill of 0 from asking for an endless bore.
    if (last) {
        return Between(std::max(target_->min_mm, BoreOfFill(area, last_.max)),
                       std::min(target_->max_mm, BoreOfFill(area, std::max(last_.min, 1e-3))));
    }
    std::vector<Diameter> bores = Between(BoreOfFill(area, fill_.max), BoreOfFill(area, fill_.min));
    if (bores.empty()) {
        if (const std::optional<Diameter> narrow = NarrowBand(area, fill_)) {
            bores.push_back(*narrow);
        }
    }
    return bores;
}

PlanMiss BoreRule::FillMiss(bool last, double area) const {
    PlanMiss miss;
    if (last && target_) {
        miss.kind = PlanMiss::Kind::TargetFill;
        miss.value_a = area;
        // The largest target bore gives the least fill and the smallest gives the most, so value_b
        // is the lower end.
        miss.value_b = area / BoreAreaOf(target_->max_mm);
        miss.value_c = area / BoreAreaOf(target_->min_mm);
        return miss;
    }
    const double most = last ? fillLast_ : fill_.max;
    const std::optional<Diameter> bore = AtMost(area, most);
    if (!bore) {
        miss.kind = PlanMiss::Kind::NoStockBore;
        miss.value_a = BoreOfFill(area, most);
        // AtMost comes back empty only when there is a stock, so there is a last bore to name.
        miss.value_b = space_.stock_bores.back().mm;
        return miss;
    }
    miss.kind = PlanMiss::Kind::LowFill;
    miss.value_a = bore->mm;
    miss.value_b = area / BoreAreaOf(bore->mm);
    miss.value_c = last ? kPlanFillMin : fill_.min;
    return miss;
}

}  // namespace conductor
