/*
 * Builds the whole result for a chain in one pass: the dies give the passes, the last pass gives
 * the finished conductor, and that conductor is then held against the standard, Annex C, the
 * target and the plant. Each stage appends its checks and warnings to the same result, so the
 * order of the calls is the order in which they are listed. The verdict is drawn from the complete
 * list of checks, and the passes are moved into the result only after the plant's findings are
 * written into them.
 */
#include "conductor/conductor_checks.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "conductor/annex_c_check.h"
#include "conductor/die_passes.h"
#include "conductor/die_warnings.h"
#include "conductor/material.h"
#include "conductor/plant_checks.h"
#include "conductor/standard_checks.h"
#include "conductor/strand_geometry.h"
#include "conductor/target_checks.h"

namespace conductor {
namespace {

// Auto counts a conductor as compacted when its last die closes it this full; a plain strand of
// round wires reaches at most 78 %.
constexpr double kCompactedFillPercent = 80;

// An explicit setting decides alone. Auto needs both a die known to touch the strand and a fill
// strictly above the threshold, so an unknown touch or a missing fill counts as not compacted.
bool IsCompacted(Compaction compaction, const DieResult& last,
                 const std::optional<double>& fillPercent) {
    switch (compaction) {
        case Compaction::Compacted:
            return true;
        case Compaction::Circular:
            return false;
        case Compaction::Auto:
            break;
    }
    return last.touches_strand == true && fillPercent && *fillPercent > kCompactedFillPercent;
}

// Reads everything from the last die's pass, so there must be at least one; CheckConductor returns
// before this call when the chain is empty.
ConductorResult FinishedConductor(std::span<const Die> dies, const ChainPasses& passes,
                                  const Settings& settings) {
    const DieResult& last = passes.dies.back();
    ConductorResult conductor{};
    conductor.diameter_mm = last.strand_diameter_out_mm;
    conductor.diameter_approximate = last.strand_approximate;
    conductor.area_mm2 = last.area_out_mm2;
    conductor.wires = last.wires_total;
    conductor.construction = Construction(dies);
    // Without a closed diameter there is no circle to compare with, and the fill stays nothing.
    // Seven 1 mm wires, 3 mm across and not compacted, have 5.50 mm² in a circle of 7.07 mm², a
    // fill of 77.8 %.
    if (conductor.diameter_mm) {
        const double circle =
            std::numbers::pi / 4 * *conductor.diameter_mm * *conductor.diameter_mm;
        conductor.fill_percent = conductor.area_mm2 / circle * 100;
    }
    conductor.compacted = IsCompacted(settings.compaction, last, conductor.fill_percent);
    conductor.mass_kg_per_km = conductor.area_mm2 * Density(settings.material) * settings.k;
    return conductor;
}

// Passes while every layer fits; its value is the fullest layer's coverage. A chain of one die
// lays no layer, so the check has nothing to decide.
Check LayerFitCheck(std::span<const DieResult> dies) {
    const bool laysLayers =
        std::any_of(dies.begin(), dies.end(), [](const DieResult& die) { return die.die > 1; });
    Check check{std::string(kLayerFitCheck), std::nullopt, std::nullopt, std::nullopt,
                laysLayers ? CheckResult::Pass : CheckResult::NotHeld};
    // The failure comes from a die that reports the core it would need, not from the coverage
    // compared with 100; the coverage only supplies the figures shown. Coverages of 92 and 97 give
    // value 97, limit 100 and margin 3.
    for (const DieResult& die : dies) {
        if (die.layer_core_needed_mm) {
            check.result = CheckResult::Fail;
        }
        if (die.layer_coverage_percent &&
            (!check.value || *die.layer_coverage_percent > *check.value)) {
            check.value = die.layer_coverage_percent;
        }
    }
    if (check.value) {
        check.limit = 100;
        check.margin_percent = 100 - *check.value;
    }
    return check;
}

// A check that is not held decides nothing, and neither does the Annex C band, a guide.
CheckResult Verdict(std::span<const Check> checks) {
    // The Annex C check is recognised by its name alone, so it must carry exactly
    // kAnnexCDiameterCheck to stay out of the verdict.
    const auto holds = [](CheckResult wanted) {
        return [wanted](const Check& check) {
            return check.result == wanted && check.name != kAnnexCDiameterCheck;
        };
    };
    // Failures are looked for first: one outweighs any number of passes, and a pass needs at least
    // one check that decided something.
    if (std::any_of(checks.begin(), checks.end(), holds(CheckResult::Fail))) {
        return CheckResult::Fail;
    }
    if (std::any_of(checks.begin(), checks.end(), holds(CheckResult::Pass))) {
        return CheckResult::Pass;
    }
    return CheckResult::NotHeld;
}

// The die stock's findings beside each die, and the cost of the metal.
void AddPlantFindings(const PlantFindings& findings, const Plant* plant, Material material,
                      std::vector<DieResult>& dies, ConductorResult& conductor) {
    // Die numbers count from 1 and the vector from 0, so each finding must name a die of this
    // chain.
    for (const DieInStock& stock : findings.dies) {
        DieResult& die = dies[static_cast<std::size_t>(stock.die - 1)];
        die.in_stock = stock.in_stock;
        if (stock.below) {
            die.stock_bore_below_mm = stock.below->bore_mm;
        }
        if (stock.above) {
            die.stock_bore_above_mm = stock.above->bore_mm;
        }
    }
    if (plant == nullptr) {
        return;
    }
    if (const std::optional<MetalCost> cost =
            CostPerKm(conductor.mass_kg_per_km, material, plant->prices)) {
        conductor.cost_per_km = cost->per_km;
        // A price without a currency still gives a cost; the currency is then left as nothing, not
        // as empty text.
        if (!cost->currency.empty()) {
            conductor.currency = cost->currency;
        }
    }
}

}  // namespace

ChecksResult CheckConductor(std::span<const Die> dies, const Settings& settings,
                            const Plant* plant) {
    if (const std::optional<std::string> error = SettingsError(settings)) {
        throw std::invalid_argument(*error);
    }
    // The verdict starts as not held, so the early return for an empty chain already hands back a
    // complete result.
    ChecksResult result{settings,        {}, {}, std::nullopt, {}, {}, CheckResult::NotHeld,
                        plant != nullptr};
    if (dies.empty()) {
        result.warnings.emplace_back("no valid die");
        return result;
    }
    ChainPasses passes = ComputeDiePasses(dies);
    ConductorResult conductor = FinishedConductor(dies, passes, settings);
    StandardFindings findings = CheckAgainstStandard(conductor, settings);
    // This assignment replaces the whole list, so it has to stand before the warnings that are
    // appended below.
    result.warnings = DieWarnings(passes.dies, dies, settings.limits);
    if (findings.no_size_met) {
        result.warnings.emplace_back("less metal than the smallest size needs");
    }
    result.checks.push_back(LayerFitCheck(passes.dies));
    std::move(findings.checks.begin(), findings.checks.end(), std::back_inserter(result.checks));
    AnnexCFinding annexC = CheckAgainstAnnexC(conductor, settings);
    result.checks.push_back(std::move(annexC.check));
    if (annexC.warning) {
        result.warnings.push_back(std::move(*annexC.warning));
    }
    for (Check& check : CheckAgainstTarget(conductor, settings.target)) {
        result.checks.push_back(std::move(check));
    }
    PlantFindings tooling = CheckAgainstPlant(dies, settings.material, plant);
    std::move(tooling.checks.begin(), tooling.checks.end(), std::back_inserter(result.checks));
    std::move(tooling.warnings.begin(), tooling.warnings.end(),
              std::back_inserter(result.warnings));
    // Writes into passes.dies and conductor, so it must run before both are moved into the result.
    AddPlantFindings(tooling, plant, settings.material, passes.dies, conductor);
    result.verdict = Verdict(result.checks);
    result.dies = std::move(passes.dies);
    result.layers = std::move(passes.layers);
    result.conductor = std::move(conductor);
    return result;
}

}  // namespace conductor
