// design: the bores that give the wanted compacting ratios, from core::DesignBores.

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/terminal.h"
#include "core/bore_design.h"
#include "core/die_chain_values.h"
#include "core/numbers.h"

namespace cli {
namespace {

constexpr float kLeastRatio = 0.01f;
constexpr float kGreatestRatio = 2.0f;
// A designed ratio further than this from the wanted one does not give it to three decimals.
constexpr long double kRatioTolerance = 0.0005L;

// The shortest text that reads back as the same float ("0.92", "2", "nan").
std::string RatioText(float ratio) {
    // 32 characters hold the shortest form of any float. to_chars writes no closing null, so the
    // text ends at result.ptr.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), ratio);
    return std::string(buffer.data(), result.ptr);
}

bool IsAsked(const std::string& text) {
    return core::TrimControlAndBlank(text) == "?";
}

bool IsAskedFor(const core::DieInputTexts& die) {
    return IsAsked(die.bore) || IsAsked(die.wire);
}

// Indexes from zero, in die order. A die that asks for both its bore and its wire is listed once,
// so it takes one ratio.
std::vector<std::size_t> AskedDies(const std::vector<core::DieInputTexts>& dies) {
    std::vector<std::size_t> asked;
    for (std::size_t index = 0; index < dies.size(); ++index) {
        if (IsAskedFor(dies[index])) {
            asked.push_back(index);
        }
    }
    return asked;
}

std::string Counted(std::size_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// The first asked-for die whose designed diameter misses its wanted ratio, as the message to
// give.
std::optional<std::string> MissedRatio(const std::vector<core::DieInputTexts>& dies,
                                       const std::vector<float>& wantedRatios,
                                       const core::ChainInputs& designed) {
    // Recomputes the designed chain from its first die, since each die's values depend on those of
    // the die before it; the first die gets a null pointer. The index runs over dies, so designed
    // must hold an entry for each of them.
    std::optional<core::DieValues> previous;
    std::size_t asked = 0;
    for (std::size_t index = 0; index < dies.size(); ++index) {
        const std::optional<core::DieValues> values = core::ComputeDieValues(
            designed[index], previous ? &*previous : nullptr, core::kPiValue);
        if (IsAskedFor(dies[index])) {
            // A single ratio serves every asked-for die; otherwise the ratios follow the asked-for
            // dies in order, skipping the others. With dies 1 and 3 asked, die 3 takes
            // wantedRatios[1]. The index stays in range only because DesignCommandLineProblem has
            // matched the counts.
            const float wanted = wantedRatios.size() == 1 ? wantedRatios[0] : wantedRatios[asked];
            ++asked;
            // A die without values counts as ratio 0. Wanted ratios start at 0.01, far beyond the
            // tolerance, so such a die is reported here before the loop breaks.
            const float reached = values ? values->ratio : 0;
            // For a wanted 0.92, a reached 0.9204 passes and 0.9206 is a miss.
            if (std::fabs(static_cast<long double>(reached) - wanted) > kRatioTolerance) {
                const bool bore = IsAsked(dies[index].bore);
                return "die " + std::to_string(index + 1) + ": no " + (bore ? "bore" : "wire") +
                       " to 0.001 mm gives a ratio of " + RatioText(wanted) +
                       " (nearest: " + (bore ? designed[index].bore : designed[index].wire) +
                       " mm gives " +
                       std::string(core::TrimControlAndBlank(core::FormatResult(reached, '.'))) +
                       ")";
            }
        }
        previous = values;
        // Without this die's values the next one would be computed as if it were first in the
        // chain.
        if (!previous) {
            break;
        }
    }
    return std::nullopt;
}

}  // namespace

// Has to pass before RunDesign, which relies on the number of ratios and on their range without
// testing them again.
std::optional<std::string> DesignCommandLineProblem(const std::vector<core::DieInputTexts>& dies,
                                                    const std::vector<float>& wantedRatios) {
    const std::size_t asked = AskedDies(dies).size();
    if (asked == 0) {
        return "no die asks for its bore or its wire (a \"?\")";
    }
    // One ratio for three asked-for dies is accepted, two for three are not.
    if (wantedRatios.size() != asked && wantedRatios.size() != 1) {
        return Counted(wantedRatios.size(), "ratio") + " for " + Counted(asked, "bore") +
               " asked for";
    }
    for (const float wanted : wantedRatios) {
        // Written so that NaN fails too.
        if (!(wanted >= kLeastRatio && wanted <= kGreatestRatio)) {
            return "a compacting ratio of " + RatioText(wanted) + " lies outside 0.01 to 2";
        }
    }
    return std::nullopt;
}

int RunDesign(const std::vector<core::DieInputTexts>& dies, const std::vector<float>& wantedRatios,
              RatioMark mark, std::ostream& out, std::ostream& err) {
    const core::DesignedChain designed = core::DesignBores(dies, wantedRatios, core::kPiValue);
    if (!designed.ok) {
        err << "crcalc: " << TerminalText(designed.error) << '\n';
        return kExitFailed;
    }
    // The design can succeed and still miss a ratio, because its diameters are texts of limited
    // precision; the check works on those texts. Nothing goes to out until it has passed, so a
    // failed design prints no table.
    if (const std::optional<std::string> missed =
            MissedRatio(dies, wantedRatios, designed.inputs)) {
        err << "crcalc: " << *missed << '\n';
        return kExitFailed;
    }
    const int dieCount = static_cast<int>(dies.size());
    WriteTable(out, "design", dieCount, dieCount, CalculateRows(designed.inputs), mark);
    return kExitOk;
}

}  // namespace cli
