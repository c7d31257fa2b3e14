/*
 * Explains in words why dies have no results. UncomputedDieReasons takes the rows as the verdict
 * and looks for a cause only in the first die without a ratio, running the checks for bore, wire
 * and count in turn; the dies after it are put down to that one. The limits here repeat those of
 * the calculation, so the two have to change together.
 */
#include "cli/die_problems.h"

#include <cmath>
#include <optional>

#include "core/numbers.h"

namespace cli {
namespace {

constexpr long double kSmallestDiameter = 0.001L;
constexpr int kFewestWires = 1;
constexpr int kMostWires = 1000;

// An empty ratio text alone marks a die as not computed.
bool HasResult(const DieRow& row) {
    return !row.ratio.text.empty();
}

std::optional<std::string> DiameterProblem(const std::string& text, const std::string& name) {
    const std::string_view trimmed = core::TrimControlAndBlank(text);
    if (trimmed.empty()) {
        return name + " is empty";
    }
    const core::RealParse parsed = core::ParseReal(trimmed);
    if (!parsed.ok) {
        return name + " is not a number";
    }
    // A number beyond the range of float, such as 1e39, turns infinite here, which the next test
    // catches.
    const float diameter = static_cast<float>(parsed.value);
    if (!std::isfinite(diameter)) {
        return name + " is too large";
    }
    // The float nearest to 0.001 lies slightly above the long double limit, so a typed 0.001
    // passes.
    if (diameter < kSmallestDiameter) {
        return name + " is below 0.001";
    }
    return std::nullopt;
}

std::optional<std::string> CountProblem(const std::string& text) {
    const std::string_view trimmed = core::TrimControlAndBlank(text);
    if (trimmed.empty()) {
        return "the wire count is empty";
    }
    const core::IntegerParse parsed = core::ParseInteger(trimmed);
    if (!parsed.ok) {
        return "the wire count is not a whole number";
    }
    if (parsed.value < kFewestWires || parsed.value > kMostWires) {
        return "the wire count is outside 1 to 1000";
    }
    return std::nullopt;
}

// The checks of a die in the calculation's order; when its inputs pass them all, its ratio
// (or an area beyond the range of numbers) is what fails.
std::string OwnProblem(const core::DieInputTexts& die) {
    if (std::optional<std::string> problem = DiameterProblem(die.bore, "the bore")) {
        return *problem;
    }
    if (std::optional<std::string> problem = DiameterProblem(die.wire, "the wire diameter")) {
        return *problem;
    }
    if (std::optional<std::string> problem = CountProblem(die.count)) {
        return *problem;
    }
    return "the compacting ratio is outside 0.01 to 2";
}

}  // namespace

std::vector<std::string> UncomputedDieReasons(const core::ChainInputs& inputs,
                                              const ChainRows& rows, int shownDies) {
    std::vector<std::string> reasons;
    std::optional<int> firstUncomputed;
    for (int die = 0; die < shownDies; ++die) {
        if (HasResult(rows[die])) {
            continue;
        }
        const std::string name = "die " + std::to_string(die + 1) + ": ";
        // With dies 2 and 3 lacking a ratio, die 2 gets its own problem and die 3 reads "not
        // computed, since die 2 is not". firstUncomputed counts from zero, hence the + 1.
        if (firstUncomputed) {
            reasons.push_back(name + "not computed, since die " +
                              std::to_string(*firstUncomputed + 1) + " is not");
            continue;
        }
        firstUncomputed = die;
        reasons.push_back(name + OwnProblem(inputs[die]));
    }
    return reasons;
}

bool AnyDieComputed(const ChainRows& rows, int shownDies) {
    // The first die is enough to look at: the calculation stops at an invalid die, so no later die
    // has a result when this one has none.
    return shownDies > 0 && HasResult(rows[0]);
}

}  // namespace cli
