#pragma once
// What the conductor checks find for a die chain: per die, per layer, the finished conductor,
// the checks against the standard, warnings and a verdict. The fields are named after the keys
// of crcalc's JSON; nothing is left for a window to compute.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conductor/iec60228_table.h"
#include "conductor/settings.h"

namespace conductor {

enum class CheckResult { Pass, Fail, NotHeld };

// Keys as crcalc's JSON writes them, titles as the checks window shows them.
inline constexpr std::array<ChoiceName<CheckResult>, 3> kCheckResultNames = {{
    {CheckResult::Pass, "pass", "PASS"},
    {CheckResult::Fail, "fail", "FAIL"},
    {CheckResult::NotHeld, "not held", "not held"},
}};

constexpr std::span<const ChoiceName<CheckResult>> NamesOf(CheckResult) {
    return kCheckResultNames;
}

// A value that does not apply is nothing: the layer fit of die 1, a strand diameter that is not
// valid because a layer before it does not fit.
struct DieResult {
    int die;  // 1 to 5
    int wires_joining;
    int wires_total;
    std::optional<double> strand_diameter_in_mm;
    // Die 1's wires were taken as a loose bunch: the strand diameters, the diameter reduction
    // and the layer fit are approximate.
    bool strand_approximate;
    double bore_diameter_mm;
    std::optional<double> diameter_reduction_percent;  // 0 when the die does not touch
    std::optional<bool> touches_strand;                // nothing when it cannot be told
    std::optional<double> strand_diameter_out_mm;
    double area_in_mm2;  // metal entering
    double area_out_mm2;
    double bore_area_mm2;
    double cr;
    double fill_percent;
    double pass_elongation_percent;
    double area_reduction_percent;
    double cumulative_elongation_percent;  // of the core, the wires of die 1
    std::optional<int> layer_max_wires;
    std::optional<double> layer_coverage_percent;
    std::optional<double> layer_core_needed_mm;  // when the layer does not fit
    // Against the plant's die stock, when a plant holds one: whether the bore is in stock and,
    // when it is not, the stock bores just below and just above it.
    std::optional<bool> in_stock;
    std::optional<double> stock_bore_below_mm;
    std::optional<double> stock_bore_above_mm;
};

// The wires that joined at one die, after the last die.
struct LayerResult {
    int die;
    int wires;
    double wire_diameter_in_mm;
    double wire_diameter_out_mm;  // the round wire of the same area
    double cumulative_elongation_percent;
};

struct ConductorResult {
    std::optional<double> diameter_mm;  // nothing while a layer that does not fit is not closed
    bool diameter_approximate;          // so is the fill
    double area_mm2;
    int wires;
    std::string construction;  // "1+6+12"
    bool compacted;
    std::optional<double> fill_percent;
    std::optional<double> r20_ohm_per_km;  // nothing when the resistivity is not held
    double mass_kg_per_km;
    std::optional<std::string> nominal_size;  // the size met or chosen: "95", "1/0"
    std::optional<double> nominal;            // its area in mm²; nothing when no size is met
    std::optional<double> r20_max_ohm_per_km;
    std::optional<double> resistance_margin_percent;
    WireCountCell min_wires;
    std::optional<double> area_min_mm2;
    std::optional<double> spare_area_mm2;  // negative when metal is missing
    std::optional<double> spare_mass_kg_per_km;
    std::optional<double> r20_measured_ohm_per_km;
    std::optional<double> area_measured_mm2;
    std::optional<double> elongation_beyond_model_percent;
    // The band IEC 60228 Annex C gives for a compacted conductor of its size, where one is held.
    std::optional<double> annex_c_min_mm;
    std::optional<double> annex_c_max_mm;
    // Against the target, when one is given: the deviation from the band's middle and from the
    // reference mass.
    std::optional<double> target_diameter_min_mm;
    std::optional<double> target_diameter_max_mm;
    std::optional<double> diameter_deviation_mm;
    std::optional<double> diameter_deviation_percent;
    std::optional<double> target_mass_kg_per_km;
    std::optional<double> mass_deviation_kg_per_km;
    std::optional<double> mass_deviation_percent;
    // The metal at the plant's price for it; nothing without a plant or a price. The currency
    // is nothing when the plant names none.
    std::optional<double> cost_per_km;
    std::optional<std::string> currency;
};

inline constexpr std::string_view kLayerFitCheck = "layer fit";
inline constexpr std::string_view kResistanceCheck = "resistance";
inline constexpr std::string_view kMeasuredResistanceCheck = "measured resistance";
inline constexpr std::string_view kWireCountCheck = "wire count";
inline constexpr std::string_view kAstmAreaCheck = "area (ASTM B496)";
// A guide, shown and warned about, that never decides the verdict.
inline constexpr std::string_view kAnnexCDiameterCheck = "diameter (IEC 60228 Annex C)";
inline constexpr std::string_view kDiameterTargetCheck = "diameter to target";
inline constexpr std::string_view kMassTargetCheck = "mass to target";

struct Check {
    std::string name;
    std::optional<double> value;
    std::optional<double> limit;
    std::optional<double> margin_percent;
    CheckResult result;
};

struct ChecksResult {
    Settings settings;  // as used
    std::vector<DieResult> dies;
    std::vector<LayerResult> layers;
    std::optional<ConductorResult> conductor;  // nothing without a valid die
    std::vector<Check> checks;
    std::vector<std::string> warnings;  // UTF-8
    CheckResult verdict;
    bool plant_given = false;  // checked against a plant's tooling
};

}  // namespace conductor
