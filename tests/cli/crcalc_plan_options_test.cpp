// crcalc plan's request options as typed: the bands, the target diameter and the wire sizes
// read into the planner's request, and the message of a value that is none.

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/plan_options.h"
#include "platform/os/conductor_settings_file.h"
#include "report/planned_with.h"
#include "tests/cli/crcalc_test_support.h"

namespace {

// The request of 95 mm² copper with the options; nothing but a problem when they make none.
struct Parsed {
    // Empty when the options make no request; the reason is then in problem.
    std::optional<conductor::PlanRequest> request;
    std::string problem;
};

// Without a plant the request falls back on the planner's own defaults.
Parsed Parse(const std::vector<std::string>& options, const conductor::Plant* plant = nullptr) {
    CLI::App program;
    // AddPlanCommand ties the options to this object, so it has to live until the parsing and
    // MakePlanRequest are done.
    cli::PlanChoices choices;
    cli::AddPlanCommand(program, choices);
    // A single size comes first in the arguments, so choices.sizes has one entry to return at the
    // end.
    std::vector<std::string> arguments = {"plan", "--nominal", "95"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    // CLI11 takes a vector of arguments in reverse order, the first one at the back, and consumes
    // it while parsing.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        program.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // Problems reach the caller from two places. CLI11 throws for what it finds itself, such
        // as two options that exclude each other; what MakePlanRequest finds in the values is
        // returned as text below. Both end up in problem.
        return {std::nullopt, error.what()};
    }
    if (const std::optional<std::string> problem = cli::MakePlanRequest(choices, plant)) {
        return {std::nullopt, *problem};
    }
    // Valid only after MakePlanRequest has reported no problem.
    return {choices.sizes.front().request, {}};
}

TEST(CrcalcPlanOptions, ReadsTheBandsTheTargetAndTheWireSizes) {
    // The expected values come from a default PlanOptions and not from written numbers, so a
    // changed default needs no change in this test.
    const conductor::PlanOptions defaults;
    const Parsed plain = Parse({});
    ASSERT_TRUE(plain.request) << plain.problem;
    EXPECT_EQ(plain.request->fill, defaults.fill);
    EXPECT_FALSE(plain.request->target_diameter);
    EXPECT_EQ(plain.request->wire_sizes, defaults.wire_sizes);
    EXPECT_EQ(plain.request->coverage_percent, defaults.coverage_percent);
    EXPECT_EQ(plain.request->reduction_percent, defaults.reduction_percent);

    // Gives these options values in one call, so that a value stored in the wrong field shows up.
    const Parsed every =
        Parse({"--fill", "0.84-0.92", "--fill-last", "0.93", "--target-diameter", "11.6-12.0",
               "--wire-sizes", "2", "--coverage", "90-95", "--reduction", "1.5-11"});
    ASSERT_TRUE(every.request) << every.problem;
    // The comparison is exact: the decimals typed must become the same doubles as the literals
    // here, with no arithmetic or 32-bit number in between.
    EXPECT_EQ(every.request->fill, (conductor::Band{0.84, 0.92}));
    EXPECT_EQ(every.request->fill_last, 0.93);
    // Stops the test before the optional is dereferenced.
    ASSERT_TRUE(every.request->target_diameter);
    EXPECT_EQ(every.request->target_diameter->min_mm, 11.6);
    EXPECT_EQ(every.request->target_diameter->max_mm, 12.0);
    EXPECT_EQ(every.request->wire_sizes, conductor::WireSizes::AtMostTwo);
    EXPECT_EQ(every.request->coverage_percent, (conductor::Band{90, 95}));
    EXPECT_EQ(every.request->reduction_percent, (conductor::Band{1.5, 11}));
}

// A plant of a few bores (one worn out), two copper wires and its own limits.
conductor::Plant SmallPlant() {
    conductor::Plant plant;
    // The second number is how many of the die are at hand: 12.00 has none, so the bores planned
    // from stock are 7.30 and 11.60.
    plant.dies = {{7.30, 1, "", ""}, {11.60, 2, "", ""}, {12.00, 0, "", ""}};
    // Both wires are copper, which leaves aluminium with none; the last check of the test below
    // rests on that.
    plant.wires = {{conductor::Material::Copper, 2.52, ""},
                   {conductor::Material::Copper, 2.60, ""}};
    // The first six are three bands: fill 0.85 to 0.91, coverage 92 to 99 and reduction 2 to 11.
    // They come back in the requests below where no option replaces them.
    plant.limits = {0.85, 0.91, 92, 99, 2, 11, 2};
    plant.cages = {6, 12, 18};
    return plant;
}

TEST(CrcalcPlanOptions, ThePlantGivesTheDefaultsOfWhatIsNotTyped) {
    using conductor::WireChoice;
    using conductor::WireSizes;
    const std::vector<double> stock = {7.30, 11.60};
    const std::vector<double> drawn = {2.52, 2.60};
    const struct {
        std::vector<std::string> options;
        // Empty when the request is not tied to listed bores, as with --any-bore and --bore-step.
        // Typed bores replace the stock and need not be in it: 7.5 and 11.8 are not dies of this
        // plant.
        std::vector<double> bores;
        WireChoice wires;
        // Compared only where the wires are Stock; a wire range leaves it out of account.
        std::vector<double> wireList;
        WireSizes sizes;
        conductor::Band fill;
    } cases[] = {
        {{}, stock, WireChoice::Stock, drawn, WireSizes::AtMostTwo, {0.85, 0.91}},
        {{"--any-bore"}, {}, WireChoice::Stock, drawn, WireSizes::AtMostTwo, {0.85, 0.91}},
        {{"--bore-step", "0.05"}, {}, WireChoice::Stock, drawn, WireSizes::AtMostTwo, {0.85, 0.91}},
        {{"--bores", "7.5,11.8"},
         {7.5, 11.8},
         WireChoice::Stock,
         drawn,
         WireSizes::AtMostTwo,
         {0.85, 0.91}},
        {{"--wire-range", "2.3-2.7"},
         stock,
         WireChoice::Range,
         {},
         WireSizes::AtMostTwo,
         {0.85, 0.91}},
        {{"--wires", "2.45"}, stock, WireChoice::Stock, {2.45}, WireSizes::AtMostTwo, {0.85, 0.91}},
        {{"--same-wire"}, stock, WireChoice::Stock, drawn, WireSizes::One, {0.85, 0.91}},
        {{"--wire-sizes", "any"}, stock, WireChoice::Stock, drawn, WireSizes::Any, {0.85, 0.91}},
        {{"--fill", "0.86-0.9"},
         stock,
         WireChoice::Stock,
         drawn,
         WireSizes::AtMostTwo,
         {0.86, 0.9}},
    };
    // Parse gets a pointer to the plant, so one object serves all the cases.
    const conductor::Plant plant = SmallPlant();
    for (const auto& test : cases) {
        // Prints the whole list because the first case has no options, and front() of an empty
        // vector is undefined.
        SCOPED_TRACE(testing::PrintToString(test.options));
        const Parsed parsed = Parse(test.options, &plant);
        ASSERT_TRUE(parsed.request) << parsed.problem;
        EXPECT_EQ(parsed.request->bores_mm, test.bores);
        EXPECT_EQ(parsed.request->wires, test.wires);
        if (test.wires == WireChoice::Stock) {
            EXPECT_EQ(parsed.request->wire_list_mm, test.wireList);
        }
        EXPECT_EQ(parsed.request->wire_sizes, test.sizes);
        EXPECT_EQ(parsed.request->fill, test.fill);
        // No case types a coverage or a reduction, so both must stay the plant's whatever else is
        // typed.
        EXPECT_EQ(parsed.request->coverage_percent, (conductor::Band{92, 99}));
        EXPECT_EQ(parsed.request->reduction_percent, (conductor::Band{2, 11}));
    }
    // Aluminium's wires are not drawn: its wires stay the range.
    const Parsed aluminium = Parse({"--material", "al"}, &plant);
    ASSERT_TRUE(aluminium.request) << aluminium.problem;
    EXPECT_EQ(aluminium.request->wires, WireChoice::Range);
}

TEST(CrcalcPlanOptions, OneValueIsABandOfOne) {
    // A single number becomes both ends of the band, so 0.9 asks for a fill from 0.9 to 0.9. No
    // tolerance is added around it.
    const Parsed one = Parse({"--fill", "0.9", "--target-diameter", "11.8", "--coverage", "95"});
    ASSERT_TRUE(one.request) << one.problem;
    EXPECT_EQ(one.request->fill, (conductor::Band{0.9, 0.9}));
    EXPECT_EQ(one.request->target_diameter->min_mm, 11.8);
    EXPECT_EQ(one.request->target_diameter->max_mm, 11.8);
    EXPECT_EQ(one.request->coverage_percent, (conductor::Band{95, 95}));
}

TEST(CrcalcPlanOptions, AnnexCAsksForTheBandOfTheSize) {
    const Parsed annexC = Parse({"--target-diameter", "annex-c"});
    ASSERT_TRUE(annexC.request) << annexC.problem;
    // The request carries a flag in place of a diameter, because the band depends on the size and
    // is looked up for each size planned.
    EXPECT_TRUE(annexC.request->target_annex_c);
    EXPECT_FALSE(annexC.request->target_diameter);
    // A typed diameter leaves the flag off, so the two ways of giving a target do not mix.
    EXPECT_FALSE(Parse({"--target-diameter", "11.8"}).request->target_annex_c);
}

// Each size of a list is planned to its own band of the annex, and a size it holds none for
// has the reason in its place.
TEST(CrcalcPlanOptions, AListPlansEachSizeToItsOwnAnnexCBand) {
    const crcalc_test::Run run =
        crcalc_test::RunCrcalc({"plan", "--material", "al", "--nominal", "50,240,1000",
                                "--target-diameter", "annex-c", "--count", "1", "--json"});
    // One size without a plan makes the status 1, although the other two are planned and written
    // out.
    EXPECT_EQ(run.status, 1) << run.err;
    const nlohmann::json sizes = nlohmann::json::parse(run.out).at("sizes");
    ASSERT_EQ(sizes.size(), 3u);
    // Bands for 50 and 240 mm² in the order of the list. The third size has none and is checked
    // after the loop.
    const struct { double least, largest; } bands[] = {{7.7, 8.6}, {17.6, 19.2}};
    for (std::size_t size = 0; size < 2; ++size) {
        SCOPED_TRACE(sizes[size].at("nominal").get<std::string>());
        const nlohmann::json& made = sizes[size].at("plans").at(0).at("conductor");
        // The annex's band appears both as the target the plan was made to and as the annex's own
        // value, so both are compared with the same numbers.
        EXPECT_EQ(made.at("target_diameter_min_mm"), bands[size].least);
        EXPECT_EQ(made.at("target_diameter_max_mm"), bands[size].largest);
        EXPECT_EQ(made.at("annex_c_min_mm"), bands[size].least);
        EXPECT_GE(made.at("diameter_mm").get<double>(), bands[size].least);
        EXPECT_LE(made.at("diameter_mm").get<double>(), bands[size].largest);
    }
    // The size keeps its place in the list with an empty array of plans, so results still match
    // the sizes asked for by position.
    EXPECT_TRUE(sizes[2].at("plans").empty());
    EXPECT_EQ(sizes[2].at("reason"), "IEC 60228 Annex C holds no diameter for 1000 mm²");
}

// A catalogue's rows are planned to their own diameters, which the annex would override.
TEST(CrcalcPlanOptions, AnnexCIsRefusedWithACatalogue) {
    // The test writes no catalogue.csv, so the refusal has to come from the options themselves,
    // before the catalogue is opened; otherwise the message would be about the file.
    const crcalc_test::Run run = crcalc_test::RunCrcalc(
        {"plan", "--targets", "catalogue.csv", "--target-diameter", "annex-c"});
    EXPECT_EQ(run.status, 2);
    // Looks for the message within the error text, so whatever stands around it may change.
    EXPECT_NE(run.err.find("--target-diameter annex-c: each row of --targets is planned to its "
                           "own diameter"),
              std::string::npos)
        << run.err;
}

TEST(CrcalcPlanOptions, WireSizesTakeOneTwoOrAnyAndSameWireIsOne) {
    const struct {
        std::vector<std::string> options;
        conductor::WireSizes sizes;
    } cases[] = {
        {{"--wire-sizes", "1"}, conductor::WireSizes::One},
        {{"--wire-sizes", "2"}, conductor::WireSizes::AtMostTwo},
        {{"--wire-sizes", "any"}, conductor::WireSizes::Any},
        {{"--same-wire"}, conductor::WireSizes::One},
    };
    for (const auto& test : cases) {
        // No plant is passed, so the wire sizes come from the typed option and not from a plant's
        // limits.
        const Parsed parsed = Parse(test.options);
        ASSERT_TRUE(parsed.request) << test.options.front() << ": " << parsed.problem;
        EXPECT_EQ(parsed.request->wire_sizes, test.sizes) << test.options.back();
    }
}

TEST(CrcalcPlanOptions, AValueThatIsNoneOfItsKindIsNamedWithItsOption) {
    // The cases cover text that is no number, a band lacking its upper end, a band that runs
    // downward, a word outside a fixed list, and two options that exclude each other. The texts
    // are compared whole, so a change of wording in the command needs the same change here.
    const struct {
        std::vector<std::string> options;
        const char* problem;
    } cases[] = {
        {{"--fill", "0.84..0.92"},
         "--fill: \"0.84..0.92\" is not a fill or a band LOW-HIGH, as 0.84-0.92"},
        {{"--fill", "0.92-0.84"}, "--fill: \"0.92-0.84\" runs downward; give LOW-HIGH"},
        {{"--target-diameter", "11.8mm"},
         "--target-diameter: \"11.8mm\" is not a diameter in mm or a band LOW-HIGH, as 11.8, "
         "11.6-12.0 or annex-c"},
        {{"--target-diameter", "12-11.6"},
         "--target-diameter: \"12-11.6\" runs downward; give LOW-HIGH"},
        {{"--coverage", "ninety"},
         "--coverage: \"ninety\" is not a coverage in % or a band LOW-HIGH, as 90-95"},
        {{"--reduction", "1-"},
         "--reduction: \"1-\" is not a reduction in % or a band LOW-HIGH, as 1-12"},
        {{"--wire-sizes", "3"}, "--wire-sizes: \"3\" is not one of 1, 2, any"},
        {{"--wire-sizes", "two"}, "--wire-sizes: \"two\" is not one of 1, 2, any"},
        {{"--same-wire", "--wire-sizes", "2"}, "--same-wire excludes --wire-sizes"},
    };
    for (const auto& test : cases) {
        const Parsed parsed = Parse(test.options);
        // A problem must leave no request behind, so a caller cannot plan with values read
        // halfway.
        EXPECT_FALSE(parsed.request) << test.options.front();
        EXPECT_EQ(parsed.problem, test.problem) << test.options.front();
    }
}

TEST(CrcalcPlanOptions, TheHelpNamesEveryOptionWithItsDefault) {
    const crcalc_test::Run run = crcalc_test::RunCrcalc({"plan", "--help"});
    EXPECT_EQ(run.status, 0);
    const conductor::PlanOptions defaults;
    // The fill's default is built from PlanOptions and follows it. The bands 90-100 and 1-12 are
    // written out, so a change of those defaults has to be made here as well.
    for (const std::string& text :
         {std::string("--fill"), std::string("--fill-last"), std::string("--target-diameter"),
          std::string("--wire-sizes"), std::string("--coverage"), std::string("--reduction"),
          "(default " + report::ShortestBandText(defaults.fill, "-") + ")",
          std::string("(default 90-100)"), std::string("(default 1-12)")}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
}

// --save keeps the request that made the plan in the settings file's "plan" key.
TEST(CrcalcPlanOptions, SaveKeepsTheRequestWithThePlan) {
    const crcalc_test::TemporaryFolder folder;
    const std::string path = folder.Path("Plan.CRC");
    const crcalc_test::Run run = crcalc_test::RunCrcalc(
        {"plan", "--nominal", "95", "--layer-wires", "2.60,2.50", "--layers", "1+6+12", "--margin",
         "2.5", "--wire-sizes", "2", "--coverage", "90-99", "--count", "1", "--save", path});
    // Without a successful run there is no settings file to read back.
    ASSERT_EQ(run.status, 0) << run.err;
    // Reads the settings with the same function that serves other calculations, so the test covers
    // both the writing and the reading of the plan.
    const os::ConductorSettingsReading settings =
        os::ReadConductorSettings(os::ConductorSettingsPath(path));
    // A reading without a warning shows that the file just saved is accepted as it is.
    EXPECT_EQ(settings.warning, std::nullopt);
    // The plan is optional in the settings, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(settings.document.settings.plan);
    const conductor::PlanOptions& plan = *settings.document.settings.plan;
    EXPECT_EQ(plan.margin_percent, 2.5);
    EXPECT_EQ(plan.layers, (std::vector<int>{1, 6, 12}));
    // The option --layer-wires is what turns the choice of wires into PerDie.
    EXPECT_EQ(plan.wires, conductor::WireChoice::PerDie);
    // The order typed is kept: 2.60 comes before 2.50. Sorting the list would give the wires to
    // the wrong dies.
    EXPECT_EQ(plan.wire_list_mm, (std::vector<double>{2.60, 2.50}));
    EXPECT_EQ(plan.wire_sizes, conductor::WireSizes::AtMostTwo);
    EXPECT_EQ(plan.coverage_percent, (conductor::Band{90, 99}));
    EXPECT_EQ(plan.count, 1);
}

}  // namespace
