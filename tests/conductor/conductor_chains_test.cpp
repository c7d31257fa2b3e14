// The checks of whole chains against a computation of the test's own: the metal and the strand
// after a die are written in closed form, as the least of what each die before could let out,
// instead of die by die.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "conductor/conductor_checks.h"
#include "tests/conductor/conductor_test_support.h"

namespace conductor {
namespace {

using testing_support::FindCheck;

constexpr double kPi = std::numbers::pi;

// Takes a diameter in mm and gives mm². The same circle area serves for wires and for bores, so a
// bore of 5.9 mm counts as 27.340 mm².
double Disc(double diameter) {
    return kPi * (diameter / 2) * (diameter / 2);
}

// Only the wires that join at this die, at the diameter they come in with: 7 wires of 2.0 mm bring
// 21.991 mm². Metal carried over from earlier dies is added in MetalEntering.
double NewMetal(const Die& die) {
    return die.wires * Disc(die.wire_diameter_mm);
}

// The metal leaving die `last` (0-based): a full die lets out its bore area, so it is the least
// of every die's bore plus all the wires joining after it, and of all the wires together.
double MetalLeaving(const std::vector<Die>& dies, std::size_t last) {
    // Holds the wires that join after the die under inspection. Such wires never pass that die's
    // bore, so they come on top of whatever it lets out.
    double joiningAfter = 0;
    double least = 0;
    for (std::size_t die = 0; die <= last; ++die) {
        least += NewMetal(dies[die]);
    }
    // The index is unsigned, so it starts one past `last` and is lowered inside the condition. The
    // body sees `last` down to 0, and the loop ends without an index below zero being used.
    for (std::size_t die = last + 1; die-- > 0;) {
        // The die's own wires are added to joiningAfter only after this comparison, because they
        // do go through its bore. For dies of 5.2 mm with 7 wires and 9.0 mm with 11 wires, all of
        // 2.0 mm, the candidates are 56.549 (all wires), 63.617 (die 2's bore) and 21.237 + 34.558
        // = 55.795 mm² (die 1's bore plus die 2's wires), so 55.795 leaves.
        least = std::min(least, Disc(dies[die].bore_diameter_mm) + joiningAfter);
        joiningAfter += NewMetal(dies[die]);
    }
    return least;
}

// Die 0 has nothing carried into it and must be handled apart, since die - 1 would wrap around for
// an unsigned index.
double MetalEntering(const std::vector<Die>& dies, std::size_t die) {
    return (die == 0 ? 0 : MetalLeaving(dies, die - 1)) + NewMetal(dies[die]);
}

// The strand leaving die `last` the same way: every die's bore plus two wires of each layer
// after it, and die 1's strand plus all the layers.
double StrandLeaving(const std::vector<Die>& dies, double start, std::size_t last) {
    // `start` is die 1's strand before its bore closes it, so the first sum begins at index 1 and
    // the second loop still has to weigh die 1's bore. With a start of 7.8 and dies of 7.25, 11.53
    // and 14.0 mm, the layers adding 5.0 and 1.59 mm, the candidates are 14.39, 14.0, 13.12 and
    // 13.84. The strand leaves at 13.12 mm, held by die 2 and not by the last die.
    double layersAfter = 0;
    double least = start;
    for (std::size_t die = 1; die <= last; ++die) {
        least += 2 * dies[die].wire_diameter_mm;
    }
    for (std::size_t die = last + 1; die-- > 0;) {
        least = std::min(least, dies[die].bore_diameter_mm + layersAfter);
        layersAfter += 2 * dies[die].wire_diameter_mm;
    }
    return least;
}

// Counted wire by wire: each takes the angle 2·asin(d/(c + d)) of the circle through the
// wire centres.
int MostWiresAround(double core, double wire) {
    const double angle = 2 * std::asin(wire / (core + wire));
    int wires = 0;
    // The small allowance keeps a layer that closes exactly from losing a wire to rounding. Six
    // wires around one of the same diameter take π/3 each, which adds up to exactly 2π.
    while ((wires + 1) * angle <= 2 * kPi + 1e-9) {
        ++wires;
    }
    return wires;
}

// n wires whose neighbours touch lie on a circle of radius d / (2 sin(π/n)).
double CoreFor(int wires, double wire) {
    // The circle runs through the wire centres, so one wire diameter comes off to get the core.
    // For 13 wires of 2.0 mm the circle is 8.357 mm across and the core 6.357 mm, the figure the
    // warnings in the cases quote.
    return 2 * (wire / (2 * std::sin(kPi / wires))) - wire;
}

// One chain with everything expected of it. Values the closed forms above can supply are left out.
// What is written here is what they cannot supply: die 1's strand, the finished diameter, the
// construction, the size met, the results and the warnings. Dies are counted from 1 in firstUnfit,
// while the vector is indexed from 0.
struct ChainCase {
    const char* what;
    std::vector<Die> dies;
    Material material;
    double start;                    // die 1's strand, by hand
    bool approximate;                // die 1's strand is a loose bunch
    int firstUnfit;                  // the die whose layer does not fit; 0 when all fit
    std::optional<double> diameter;  // the finished diameter, by hand; nothing when not known
    std::string construction;
    bool compacted;
    const char* size;  // nullptr: no size met
    CheckResult wireCount;
    CheckResult verdict;
    std::vector<std::string> warnings;
};

// Built once on the first call and shared by reference. The chains differ in what limits them: a
// bore that draws the metal, a die that does not touch, a layer too full for its core, a loose
// bunch, and too little metal for a size. The loose bunch starts at 2.0·√(1.332·12) = 7.996 mm, so
// its 7.5 mm bore still closes it.
const std::vector<ChainCase>& Cases() {
    static const std::vector<ChainCase> cases = {
        {"one die of seven copper wires, CR below 1",
         {{5.9, 2.0, 7}},
         Material::Copper,
         3 * 2.0,
         false,
         0,
         5.9,
         "1+6",
         true,
         "16",
         CheckResult::Pass,
         CheckResult::Pass,
         {"the diameter 5.90 mm is above the 4.6 to 5.2 mm that IEC 60228 Annex C gives for 16 "
          "mm² compacted"}},
        {"aluminium: one wire the die does not touch, then six around it",
         {{3.4, 3.2, 1}, {8.5, 3.0, 6}},
         Material::Aluminium,
         3.2,
         false,
         0,
         8.5,
         "1+6",
         true,
         "50",
         CheckResult::Pass,
         CheckResult::Pass,
         {"die 1 does not touch the strand (bore 3.400 mm, strand 3.200 mm)",
          "die 2: the layer covers 96.46 % of its core; with a lay of 8 to 10 times the diameter "
          "it "
          "may not close"}},
        {"copper, CR above 1 at die 1 and a layer that nearly closes",
         {{5.2, 2.0, 7}, {9.0, 2.0, 11}},
         Material::Copper,
         3 * 2.0,
         false,
         0,
         9.0,
         "1+6+11",
         true,
         "50",
         CheckResult::Pass,
         CheckResult::Pass,
         {"die 2: the layer covers 98.56 % of its core; with a lay of 8 to 10 times the diameter "
          "it "
          "may not close",
          "the diameter 9.00 mm is above the 7.7 to 8.6 mm that IEC 60228 Annex C gives for 50 "
          "mm² compacted"}},
        {"copper, a layer that does not fit and a die that closes the strand again",
         {{5.8, 2.0, 7}, {10.0, 2.0, 13}, {11.0, 1.0, 6}},
         Material::Copper,
         3 * 2.0,
         false,
         2,
         11.0,
         "1+6+13+6",
         false,
         "70",
         CheckResult::Pass,
         CheckResult::Fail,
         {"die 2: 13 wires of 2.000 mm do not fit around 5.800 mm; they need a core of 6.357 mm"}},
        {"copper, a layer that does not fit at the last die, which leaves it open",
         {{5.8, 2.0, 7}, {10.0, 2.0, 13}},
         Material::Copper,
         3 * 2.0,
         false,
         2,
         std::nullopt,
         "1+6+13",
         false,
         "50",
         CheckResult::Pass,
         CheckResult::Fail,
         {"die 2: 13 wires of 2.000 mm do not fit around 5.800 mm; they need a core of 6.357 mm"}},
        {"copper, the last die does not touch",
         {{7.25, 2.6, 7}, {11.53, 2.5, 12}, {14.0, 0.795, 18}},
         Material::Copper,
         3 * 2.6,
         false,
         0,
         11.53 + 2 * 0.795,
         "1+6+12+18",
         false,
         "95",
         CheckResult::Pass,
         CheckResult::Pass,
         {"die 2: the layer covers 99.05 % of its core; with a lay of 8 to 10 times the diameter "
          "it "
          "may not close",
          "die 3 does not touch the strand (bore 14.000 mm, strand 13.120 mm)"}},
        {"aluminium, four dies on a loose bunch of twelve",
         {{7.5, 2.0, 12}, {10.5, 2.0, 12}, {13.0, 1.8, 16}, {15.5, 1.8, 20}},
         Material::Aluminium,
         2.0 * std::sqrt(1.332 * 12),
         true,
         0,
         15.5,
         "12+12+16+20",
         true,
         "150",
         CheckResult::Pass,
         CheckResult::Pass,
         {"the diameter 15.50 mm is above the 13.7 to 15.0 mm that IEC 60228 Annex C gives for "
          "150 mm² compacted"}},
        {"copper, five dies, the last three with CR above 1",
         {{9.0, 2.0, 19}, {11.8, 2.0, 12}, {12.5, 1.5, 18}, {14.3, 1.5, 24}, {16.2, 1.5, 30}},
         Material::Copper,
         5 * 2.0,
         false,
         0,
         16.2,
         "1+6+12+12+18+24+30",
         true,
         "185",
         CheckResult::Pass,
         CheckResult::Pass,
         {}},
        {"copper below the smallest size",
         {{1.0, 0.29, 7}},
         Material::Copper,
         3 * 0.29,
         false,
         0,
         3 * 0.29,
         "1+6",
         false,
         nullptr,
         CheckResult::Pass,
         CheckResult::Fail,
         {"die 1 does not touch the strand (bore 1.000 mm, strand 0.870 mm)",
          "less metal than the smallest size needs"}},
        {"copper at the top of the table, against the compacted count of 53",
         {{40.0, 3.8, 91}},
         Material::Copper,
         11 * 3.8,
         false,
         0,
         40.0,
         "1+6+12+18+24+30",
         true,
         "1000",
         CheckResult::Pass,
         CheckResult::Pass,
         {}},
    };
    return cases;
}

// Written out again here, so that a changed constant in the checked code shows up as a failure.
// Whatever is not aluminium gets the copper value, which suffices because the cases use only plain
// copper and aluminium.
double ResistivityOf(Material material) {
    return material == Material::Aluminium ? 28.264 : 17.241;
}

double DensityOf(Material material) {
    return material == Material::Aluminium ? 2.703 : 8.89;
}

// The closed forms add and multiply in another order than a die by die calculation, so the last
// digits may differ and exact equality would be too strict. It is an absolute tolerance, used
// alike for areas, diameters and percentages.
constexpr double kTolerance = 1e-9;

void ExpectDies(const ChainCase& test, const ChecksResult& result) {
    const std::vector<Die>& dies = test.dies;
    // The loop indexes result.dies by the chain's own length, so a differing length has to stop
    // this helper first. The assertion returns from the helper only; the calling test goes on with
    // its other expectations.
    ASSERT_EQ(result.dies.size(), dies.size());
    double coreElongation = 1;
    for (std::size_t die = 0; die < dies.size(); ++die) {
        SCOPED_TRACE("die " + std::to_string(die + 1));
        const DieResult& got = result.dies[die];
        const double entering = MetalEntering(dies, die);
        const double bore = Disc(dies[die].bore_diameter_mm);
        const double leaving = MetalLeaving(dies, die);
        // The running product has to include this die before the cumulative value is compared
        // below. It follows the wires that were there from die 1: in the 5.2 and 9.0 mm chain die
        // 1 gives 28/27.04 = 1.0355 and die 2 gives 1, so both dies show 3.55 % cumulative.
        coreElongation *= entering / leaving;
        EXPECT_EQ(got.die, static_cast<int>(die) + 1);
        EXPECT_NEAR(got.area_in_mm2, entering, kTolerance);
        EXPECT_NEAR(got.area_out_mm2, leaving, kTolerance);
        EXPECT_NEAR(got.bore_area_mm2, bore, kTolerance);
        // The ratio uses the metal entering and may exceed 1. The fill uses the metal leaving,
        // which a full bore caps, so it stops at 100 %.
        EXPECT_NEAR(got.cr, entering / bore, kTolerance);
        EXPECT_NEAR(got.fill_percent, leaving / bore * 100, kTolerance);
        // Elongation is measured against the metal leaving and area reduction against the metal
        // entering, so the same pass gives two figures: 28 to 27.04 is 3.55 % longer but 3.43 %
        // less area.
        EXPECT_NEAR(got.pass_elongation_percent, (entering / leaving - 1) * 100, kTolerance);
        EXPECT_NEAR(got.area_reduction_percent, (entering - leaving) / entering * 100, kTolerance);
        EXPECT_NEAR(got.cumulative_elongation_percent, (coreElongation - 1) * 100, kTolerance);
        EXPECT_EQ(got.strand_approximate, test.approximate);

        // From the first layer that does not fit, the strand diameter entering a die is expected
        // to be missing, at that die and at those after it. With firstUnfit 2, die 1 has a
        // diameter and die 2 has none.
        const bool known = test.firstUnfit == 0 || static_cast<int>(die) + 1 < test.firstUnfit;
        EXPECT_EQ(got.strand_diameter_in_mm.has_value(), known);
        if (known) {
            // Die 1 receives its strand as given by hand. A later die receives what the previous
            // one let out plus one wire on either side, hence twice the wire diameter.
            const double strandIn = die == 0 ? test.start
                                             : StrandLeaving(dies, test.start, die - 1) +
                                                   2 * dies[die].wire_diameter_mm;
            EXPECT_NEAR(*got.strand_diameter_in_mm, strandIn, kTolerance);
            const double reduction =
                std::max(0.0, (strandIn - dies[die].bore_diameter_mm) / strandIn * 100);
            EXPECT_NEAR(*got.diameter_reduction_percent, reduction, kTolerance);
            EXPECT_EQ(got.touches_strand, dies[die].bore_diameter_mm < strandIn);
            EXPECT_NEAR(*got.strand_diameter_out_mm, StrandLeaving(dies, test.start, die),
                        kTolerance);
        }
        // Die 1 has no layer figures, since its wires are bunched rather than laid on a core. The
        // comparison is <= here and < for the strand above, because the first unfit layer still
        // lies on a known core; only what comes out of it is unknown.
        const bool layerKnown =
            die > 0 && (test.firstUnfit == 0 || static_cast<int>(die) + 1 <= test.firstUnfit);
        EXPECT_EQ(got.layer_max_wires.has_value(), layerKnown);
        if (layerKnown) {
            const double core = StrandLeaving(dies, test.start, die - 1);
            const double wire = dies[die].wire_diameter_mm;
            EXPECT_EQ(got.layer_max_wires, MostWiresAround(core, wire));
            // Each wire's angle times the number of wires, as a share of the full turn. For 11
            // wires of 2.0 mm on 5.2 mm that is 11·0.28149/π = 98.56 %.
            EXPECT_NEAR(*got.layer_coverage_percent,
                        dies[die].wires * 2 * std::asin(wire / (core + wire)) / (2 * kPi) * 100,
                        kTolerance);
            const bool fits = static_cast<int>(die) + 1 != test.firstUnfit;
            // The needed core is present only when the layer does not fit, so its absence is
            // itself checked for the layers that do.
            EXPECT_EQ(!got.layer_core_needed_mm, fits);
            if (!fits) {
                EXPECT_NEAR(*got.layer_core_needed_mm, CoreFor(dies[die].wires, wire), kTolerance);
            }
        }
    }
}

// Each layer's wires are drawn out by every die from the one they join at to the last.
void ExpectLayers(const ChainCase& test, const ChecksResult& result) {
    const std::vector<Die>& dies = test.dies;
    ASSERT_EQ(result.layers.size(), dies.size());
    for (std::size_t joined = 0; joined < dies.size(); ++joined) {
        double areaShare = 1;  // the wire's area after the last die over its area joining
        for (std::size_t die = joined; die < dies.size(); ++die) {
            // Every wire passing a die is taken to lose the same share of its area, whichever
            // layer it belongs to. In the 5.2 and 9.0 mm chain the first seven wires keep 0.9657
            // of their area and end at 2.0·√0.9657 = 1.965 mm, while the eleven that join at die 2
            // stay at 2.0 mm.
            areaShare *= MetalLeaving(dies, die) / MetalEntering(dies, die);
        }
        const LayerResult& layer = result.layers[joined];
        EXPECT_EQ(layer.die, static_cast<int>(joined) + 1);
        EXPECT_EQ(layer.wires, dies[joined].wires);
        EXPECT_EQ(layer.wire_diameter_in_mm, dies[joined].wire_diameter_mm);
        EXPECT_NEAR(layer.wire_diameter_out_mm,
                    dies[joined].wire_diameter_mm * std::sqrt(areaShare), kTolerance);
        EXPECT_NEAR(layer.cumulative_elongation_percent, (1 / areaShare - 1) * 100, kTolerance);
    }
}

void ExpectConductor(const ChainCase& test, const ChecksResult& result) {
    // The conductor is optional and is read through a reference from here on, so its absence has
    // to end the helper.
    ASSERT_TRUE(result.conductor);
    const ConductorResult& conductor = *result.conductor;
    const double metal = MetalLeaving(test.dies, test.dies.size() - 1);
    int wires = 0;
    for (const Die& die : test.dies) {
        wires += die.wires;
    }
    EXPECT_NEAR(conductor.area_mm2, metal, kTolerance);
    EXPECT_EQ(conductor.wires, wires);
    EXPECT_EQ(conductor.construction, test.construction);
    EXPECT_EQ(conductor.compacted, test.compacted);
    EXPECT_EQ(conductor.diameter_approximate, test.approximate);
    ASSERT_EQ(conductor.diameter_mm.has_value(), test.diameter.has_value());
    ASSERT_EQ(conductor.fill_percent.has_value(), test.diameter.has_value());
    if (test.diameter) {
        EXPECT_NEAR(*conductor.diameter_mm, *test.diameter, kTolerance);
        // The fill is taken against the finished diameter, not the last bore. The two differ when
        // the last die does not touch: 13.12 mm against a bore of 14.0 mm.
        EXPECT_NEAR(*conductor.fill_percent, metal / Disc(*test.diameter) * 100, kTolerance);
    }
    // The 1.02 is the stranding factor the settings carry when a test leaves k alone. Seven copper
    // wires of 2.0 mm give 17.241·1.02/21.991 = 0.800 Ω/km.
    const double resistance = ResistivityOf(test.material) * 1.02 / metal;
    EXPECT_NEAR(*conductor.r20_ohm_per_km, resistance, kTolerance);
    // Area in mm² times density in g/cm³ is already kg per km, so no unit factor is needed.
    EXPECT_NEAR(conductor.mass_kg_per_km, metal * DensityOf(test.material) * 1.02, kTolerance);
    if (test.size == nullptr) {
        EXPECT_FALSE(conductor.nominal_size);
    } else {
        EXPECT_EQ(conductor.nominal_size, test.size);
    }
}

TEST(ConductorChains, AgainstAnIndependentComputation) {
    for (const ChainCase& test : Cases()) {
        SCOPED_TRACE(test.what);
        Settings settings;
        settings.material = test.material;
        // Only the material is set, so size and compaction are found from the chain itself, and
        // the size and `compacted` expected in each case test that choice too.
        const ChecksResult result = CheckConductor(test.dies, settings);
        ExpectDies(test, result);
        ExpectLayers(test, result);
        ExpectConductor(test, result);
        const CheckResult layersFit =
            test.dies.size() == 1 ? CheckResult::NotHeld : CheckResult::Pass;  // one die lays none
        EXPECT_EQ(FindCheck(result, "layer fit").result,
                  test.firstUnfit == 0 ? layersFit : CheckResult::Fail);
        EXPECT_EQ(FindCheck(result, "resistance").result,
                  test.size == nullptr ? CheckResult::Fail : CheckResult::Pass);
        EXPECT_EQ(FindCheck(result, "wire count").result, test.wireCount);
        EXPECT_EQ(result.verdict, test.verdict);
        // The whole list is compared, so the wording, the order and the absence of further
        // warnings all count.
        EXPECT_EQ(result.warnings, test.warnings);
    }
}

// The layer fit check shows the fullest layer: its coverage against 100 %.
TEST(ConductorChains, LayerFitCheckShowsTheFullestLayer) {
    const ChecksResult nearlyClosed =
        CheckConductor(std::vector<Die>{{5.2, 2.0, 7}, {9.0, 2.0, 11}}, Settings{});
    const Check& fit = FindCheck(nearlyClosed, "layer fit");
    // Die 1 closes its 6.0 mm strand to 5.2 mm, so the layer's wire centres lie on a circle of 5.2
    // + 2.0 = 7.2 mm. The factor 2 of the angle and of the full turn cancel, leaving 98.56 % and a
    // margin of 1.44 %.
    const double coverage = 11 * std::asin(2.0 / 7.2) / kPi * 100;
    EXPECT_NEAR(*fit.value, coverage, kTolerance);
    EXPECT_EQ(fit.limit, 100);
    EXPECT_NEAR(*fit.margin_percent, 100 - coverage, kTolerance);

    const ChecksResult single = CheckConductor(std::vector<Die>{{5.9, 2.0, 7}}, Settings{});
    const Check& alone = FindCheck(single, "layer fit");
    EXPECT_EQ(alone.result, CheckResult::NotHeld) << "one die lays no layer";
    EXPECT_FALSE(alone.value);
    EXPECT_FALSE(alone.limit);
}

}  // namespace
}  // namespace conductor
