#include "core/bore_design.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/die_chain_values.h"
#include "core/numbers.h"

namespace core {
namespace {

using GridIndex = std::int64_t;  // a bore of index * 0.001 mm

// 1,000,000 mm: far beyond any real die, and binary search keeps even this grid fast.
constexpr GridIndex kLargestIndex = 1'000'000'000;
constexpr long double kSmallestDiameter = 0.001L;
constexpr std::int32_t kMinWireCount = 1;
constexpr std::int32_t kMaxWireCount = 1000;
constexpr long double kMinRatio = 0.01L;
constexpr long double kMaxRatio = 2.0L;

// The shortest text that reads back as the same float, e.g. "0.92".
std::string RatioText(float ratio) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), ratio);
    return std::string(buffer.data(), result.ptr);
}

// "12.345": three decimals and a point, the text both searched with and filled in.
std::string BoreText(GridIndex index) {
    std::string decimals = std::to_string(index % 1000);
    decimals.insert(0, 3 - decimals.size(), '0');
    return std::to_string(index / 1000) + "." + decimals;
}

std::string DieName(std::size_t index) {
    return "die " + std::to_string(index + 1);
}

// The wire checks of ComputeDieValues, kept apart so that the error can name the reason.
std::optional<std::string> WireProblem(const DieInputTexts& die) {
    const RealParse wire = ParseReal(TrimControlAndBlank(die.wire));
    const float diameter = static_cast<float>(wire.value);
    if (!wire.ok || !std::isfinite(diameter) || diameter < kSmallestDiameter) {
        return "the wire diameter \"" + die.wire + "\" is not valid (0.001 or more)";
    }
    const IntegerParse count = ParseInteger(TrimControlAndBlank(die.count));
    if (!count.ok || count.value < kMinWireCount || count.value > kMaxWireCount) {
        return "the wire count \"" + die.count + "\" is not valid (1 to 1000)";
    }
    return std::nullopt;
}

// One asked-for die with its wires and the die before it fixed; the bore varies on the grid.
class BoreSearch {
  public:
    BoreSearch(const DieInputTexts& die, const DieValues* previous, float piValue)
        : die_(die), previous_(previous), piValue_(piValue) {}

    // The grid index whose CR is closest to wanted (a tie takes the larger bore); nothing when
    // no bore on the grid gives a valid die.
    std::optional<GridIndex> Closest(float wanted) {
        anchor_ = FindValidIndex();
        if (!anchor_) {
            return std::nullopt;
        }
        // The first bore whose CR is at most wanted, and the bore before it (CR above wanted).
        const GridIndex below = FirstIndexAtMost(wanted);
        const std::optional<float> belowRatio = RatioAt(below);
        const std::optional<float> aboveRatio = RatioAt(below - 1);
        if (!belowRatio ||
            (aboveRatio && Distance(*aboveRatio, wanted) < Distance(*belowRatio, wanted))) {
            return below - 1;
        }
        // Bores sharing the float CR of `below` are all as close; take the largest.
        return FirstIndexBelow(*belowRatio) - 1;
    }

  private:
    // The float CR, or nothing when the die is invalid with that bore (or the index is off the
    // grid).
    std::optional<float> RatioAt(GridIndex index) const {
        if (index < 1 || index > kLargestIndex) {
            return std::nullopt;
        }
        const std::optional<DieValues> values =
            ComputeDieValues({BoreText(index), die_.wire, die_.count}, previous_, piValue_);
        if (!values) {
            return std::nullopt;
        }
        return values->ratio;
    }

    // CR falls as the bore grows, so the valid bores form one run spanning CR 2 to 0.01, a
    // factor of about 14 in diameter: stepping the bore tenfold meets that run if it exists.
    std::optional<GridIndex> FindValidIndex() const {
        for (GridIndex index = 1; index <= kLargestIndex; index *= 10) {
            if (RatioAt(index)) {
                return index;
            }
        }
        return std::nullopt;
    }

    // The CR made monotonic over the whole grid: an invalid bore below the valid run has a CR
    // above 2, one above it a CR below 0.01.
    long double OrderedRatio(GridIndex index) const {
        if (const std::optional<float> ratio = RatioAt(index)) {
            return *ratio;
        }
        return index < *anchor_ ? kMaxRatio + 1 : kMinRatio - 1;
    }

    // The first grid index whose ordered CR is at most (or, strictly, below) the limit;
    // kLargestIndex + 1 when there is none.
    GridIndex FirstIndex(long double limit, bool strictly) const {
        GridIndex low = 1;
        GridIndex high = kLargestIndex + 1;
        while (low < high) {
            const GridIndex middle = low + (high - low) / 2;
            const long double ratio = OrderedRatio(middle);
            if (strictly ? ratio < limit : ratio <= limit) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    }

    GridIndex FirstIndexAtMost(float limit) const { return FirstIndex(limit, false); }
    GridIndex FirstIndexBelow(float limit) const { return FirstIndex(limit, true); }

    // Exact: the difference of two floats in 0.01..2 fits the extended significand.
    static long double Distance(float ratio, float wanted) {
        return std::fabs(static_cast<long double>(ratio) - wanted);
    }

    const DieInputTexts& die_;
    const DieValues* previous_;
    float piValue_;
    std::optional<GridIndex> anchor_;
};

DesignedChain Failure(std::string error) {
    return {false, {}, std::move(error)};
}

std::string Counted(std::size_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

DesignedChain DesignBores(const std::vector<DieInputTexts>& dies,
                          const std::vector<float>& wantedRatios, float piValue) {
    if (dies.empty() || dies.size() > kDieCount) {
        return Failure("1 to 5 dies are needed, " + std::to_string(dies.size()) + " given");
    }
    std::vector<std::size_t> asked;
    for (std::size_t index = 0; index < dies.size(); ++index) {
        if (TrimControlAndBlank(dies[index].bore) == "?") {
            asked.push_back(index);
        }
    }
    if (asked.empty()) {
        return Failure("no die asks for its bore (a bore of \"?\")");
    }
    if (wantedRatios.size() != asked.size() && wantedRatios.size() != 1) {
        return Failure(Counted(wantedRatios.size(), "ratio") + " for " +
                       Counted(asked.size(), "bore") + " asked for");
    }
    // The ratio of the n-th asked-for die.
    const auto wantedFor = [&](std::size_t n) {
        return wantedRatios.size() == 1 ? wantedRatios[0] : wantedRatios[n];
    };
    for (std::size_t n = 0; n < wantedRatios.size(); ++n) {
        // Against the bounds as floats, so that a ratio read from "0.01" passes.
        const float wanted = wantedRatios[n];
        if (!(wanted >= static_cast<float>(kMinRatio) && wanted <= static_cast<float>(kMaxRatio))) {
            return Failure(DieName(asked[n]) + ": a compacting ratio of " + RatioText(wanted) +
                           " lies outside 0.01 to 2");
        }
    }

    DesignedChain designed{true, {}, {}};
    std::copy(dies.begin(), dies.end(), designed.inputs.begin());
    // The die before the current one as the chain computes it, until the first invalid die.
    std::optional<DieValues> previous;
    std::optional<std::size_t> firstInvalid;
    std::size_t n = 0;
    for (std::size_t index = 0; index < dies.size(); ++index) {
        DieInputTexts& die = designed.inputs[index];
        const bool isAsked = n < asked.size() && asked[n] == index;
        if (isAsked) {
            if (firstInvalid) {
                return Failure(DieName(index) + ": " + DieName(*firstInvalid) +
                               " before it is missing or invalid");
            }
            if (const std::optional<std::string> problem = WireProblem(die)) {
                return Failure(DieName(index) + ": " + *problem);
            }
            const float wanted = wantedFor(n);
            BoreSearch search(die, previous ? &*previous : nullptr, piValue);
            const std::optional<GridIndex> bore = search.Closest(wanted);
            if (!bore) {
                return Failure(DieName(index) + ": no bore gives a compacting ratio of " +
                               RatioText(wanted));
            }
            die.bore = BoreText(*bore);
            ++n;
        }
        if (!firstInvalid) {
            previous = ComputeDieValues(die, previous ? &*previous : nullptr, piValue);
            if (!previous) {
                firstInvalid = index;
            }
        }
    }
    return designed;
}

}  // namespace core
