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

bool IsAsked(const std::string& text) {
    return TrimControlAndBlank(text) == "?";
}

// The diameter asked for: the bore, or the wire when the bore is given.
DesignedPart AskedPart(const DieInputTexts& die) {
    return IsAsked(die.bore) ? DesignedPart::Bore : DesignedPart::Wire;
}

std::string& AskedText(DieInputTexts& die, DesignedPart part) {
    return part == DesignedPart::Bore ? die.bore : die.wire;
}

// The checks of ComputeDieValues on the diameter given and the count, kept apart so that the
// error can name the reason.
std::optional<std::string> GivenProblem(const DieInputTexts& die, DesignedPart asked) {
    const bool wireGiven = asked == DesignedPart::Bore;
    const std::string& given = wireGiven ? die.wire : die.bore;
    const RealParse parsed = ParseReal(TrimControlAndBlank(given));
    const float diameter = static_cast<float>(parsed.value);
    if (!parsed.ok || !std::isfinite(diameter) || diameter < kSmallestDiameter) {
        return std::string(wireGiven ? "the wire" : "the bore") + " diameter \"" + given +
               "\" is not valid (0.001 or more)";
    }
    const IntegerParse count = ParseInteger(TrimControlAndBlank(die.count));
    if (!count.ok || count.value < kMinWireCount || count.value > kMaxWireCount) {
        return "the wire count \"" + die.count + "\" is not valid (1 to 1000)";
    }
    return std::nullopt;
}

// One asked-for die with the die before it fixed; its bore or its wire varies on the grid.
class GridSearch {
  public:
    GridSearch(const DieInputTexts& die, DesignedPart asked, const DieValues* previous,
               float piValue)
        : die_(die), asked_(asked), previous_(previous), piValue_(piValue) {}

    // The grid index whose CR is closest to wanted (a tie takes the larger diameter); nothing
    // when no diameter on the grid gives a valid die.
    std::optional<GridIndex> Closest(float wanted) {
        anchor_ = FindValidIndex();
        if (!anchor_) {
            return std::nullopt;
        }
        // The first diameter whose CR is at most (a wire: at least) wanted, and the one before.
        const GridIndex below = FirstIndexAtMost(wanted);
        const std::optional<float> belowRatio = RatioAt(below);
        const std::optional<float> aboveRatio = RatioAt(below - 1);
        if (!belowRatio ||
            (aboveRatio && Distance(*aboveRatio, wanted) < Distance(*belowRatio, wanted))) {
            return below - 1;
        }
        // Diameters sharing the float CR of `below` are all as close; take the largest.
        return FirstIndexBelow(*belowRatio) - 1;
    }

  private:
    // The float CR, or nothing when the die is invalid with that bore (or the index is off the
    // grid).
    std::optional<float> RatioAt(GridIndex index) const {
        if (index < 1 || index > kLargestIndex) {
            return std::nullopt;
        }
        DieInputTexts texts = die_;
        AskedText(texts, asked_) = BoreText(index);
        const std::optional<DieValues> values = ComputeDieValues(texts, previous_, piValue_);
        if (!values) {
            return std::nullopt;
        }
        return values->ratio;
    }

    // CR falls as the bore grows and rises with the wire, so the valid diameters form one run
    // spanning CR 2 to 0.01 (a bore's run a factor of about 14 wide): stepping the diameter
    // tenfold meets a bore's run if it exists, and a wire's starts at the smallest one valid.
    std::optional<GridIndex> FindValidIndex() const {
        for (GridIndex index = 1; index <= kLargestIndex; index *= 10) {
            if (RatioAt(index)) {
                return index;
            }
        }
        return std::nullopt;
    }

    // The CR made to fall over the whole grid: an invalid bore below the valid run has a CR
    // above 2, one above it a CR below 0.01; a wire's CR rises, so it is negated, an invalid
    // wire below the run taken as below 0.01 and one above it as above 2.
    long double OrderedRatio(GridIndex index) const {
        if (const std::optional<float> ratio = RatioAt(index)) {
            return Ordered(*ratio);
        }
        if (asked_ == DesignedPart::Bore) {
            return index < *anchor_ ? kMaxRatio + 1 : kMinRatio - 1;
        }
        return -(index < *anchor_ ? kMinRatio - 1 : kMaxRatio + 1);
    }

    long double Ordered(float ratio) const {
        return asked_ == DesignedPart::Bore ? ratio : -static_cast<long double>(ratio);
    }

    // The first grid index whose ordered CR is at most (or, strictly, below) that of the
    // limit; kLargestIndex + 1 when there is none.
    GridIndex FirstIndex(float ratioLimit, bool strictly) const {
        const long double limit = Ordered(ratioLimit);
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
    DesignedPart asked_;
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
        const bool bore = IsAsked(dies[index].bore);
        if (bore && IsAsked(dies[index].wire)) {
            return Failure(DieName(index) + " asks for both its bore and its wire");
        }
        if (bore || IsAsked(dies[index].wire)) {
            asked.push_back(index);
        }
    }
    if (asked.empty()) {
        return Failure("no die asks for its bore or its wire (a \"?\")");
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
            const DesignedPart part = AskedPart(die);
            if (const std::optional<std::string> problem = GivenProblem(die, part)) {
                return Failure(DieName(index) + ": " + *problem);
            }
            const float wanted = wantedFor(n);
            GridSearch search(die, part, previous ? &*previous : nullptr, piValue);
            const std::optional<GridIndex> found = search.Closest(wanted);
            if (!found) {
                return Failure(DieName(index) + ": no " +
                               (part == DesignedPart::Bore ? "bore" : "wire") +
                               " gives a compacting ratio of " + RatioText(wanted));
            }
            AskedText(die, part) = BoreText(*found);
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
