// plan: its JSON against the planner's plans, and --save and --save-dir read back as the
// calculator reads a calculation file and its settings file.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/command_line.h"
#include "cli/plan_file.h"
#include "conductor/planner.h"
#include "conductor/plant.h"
#include "core/calculation_file.h"
#include "core/line_list.h"
#include "platform/os/conductor_settings_file.h"
#include "platform/os/files.h"
#include "tests/cli/crcalc_test_support.h"

namespace {

using crcalc_test::RunCrcalc;
using Json = nlohmann::json;

// Holds the plan command to the planner and to the files it writes. Most tests run it through
// RunCrcalc and compare its exit status and output, as text or parsed JSON, with
// conductor::PlanChain, with a second run or with expected texts. The saving tests read the files
// back through the core and os readers, each in a TemporaryFolder of its own. AluminiumRequest and
// kAluminiumArguments state the same request twice, once for the planner and once as a command
// line, so a change to one must be made to the other.
conductor::PlanRequest AluminiumRequest() {
    conductor::PlanRequest request;
    request.settings.material = conductor::Material::Aluminium;
    request.settings.nominal = "150";
    request.margin_percent = 3;
    request.layers = {1, 6, 12, 18};
    return request;
}

const std::vector<std::string> kAluminiumArguments = {
    "plan", "--material", "al", "--nominal", "150", "--margin", "3", "--layers", "1+6+12+18"};

// The arguments come in by value, so a shared list such as kAluminiumArguments stays as it is
// while the copy grows.
std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

TEST(CrcalcPlan, JsonHoldsThePlansOfThePlannerWithTheirChecks) {
    const conductor::PlanResult planned = conductor::PlanChain(AluminiumRequest());
    // A fixed count keeps the loop below from passing on an empty list of plans.
    ASSERT_EQ(planned.plans.size(), 5u);
    const crcalc_test::Run run = RunCrcalc(With(kAluminiumArguments, {"--json"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = Json::parse(run.out);
    // Stops the test on a difference in length, since indexing a constant JSON array past its end
    // is undefined.
    ASSERT_EQ(json.at("plans").size(), planned.plans.size());
    for (std::size_t index = 0; index < planned.plans.size(); ++index) {
        SCOPED_TRACE("plan " + std::to_string(index + 1));
        const conductor::Plan& plan = planned.plans[index];
        const Json& object = json["plans"][index];
        ASSERT_EQ(object.at("dies").size(), plan.dies.size());
        for (std::size_t die = 0; die < plan.dies.size(); ++die) {
            const Json& dieObject = object["dies"][die];
            // The planner holds bore and wire as texts, so they are parsed here. Equality is
            // exact: the JSON number must read back as the very double that the text gives.
            EXPECT_EQ(dieObject.at("bore_diameter_mm").get<double>(),
                      std::stod(plan.dies[die].bore));
            EXPECT_EQ(dieObject.at("wire_diameter_mm").get<double>(),
                      std::stod(plan.dies[die].wire));
            EXPECT_EQ(dieObject.at("wires").get<int>(), plan.dies[die].wires);
        }
        // The mass is a calculated double, so this fails if the JSON rounds it to fewer digits
        // than are needed to read the same value back.
        EXPECT_EQ(object.at("conductor").at("mass_kg_per_km").get<double>(),
                  plan.checks.conductor->mass_kg_per_km);
        EXPECT_EQ(object.at("checks").size(), plan.checks.checks.size());
        EXPECT_EQ(object.at("warnings").size(), plan.checks.warnings.size());
        EXPECT_EQ(object.at("verdict"), "pass");
    }
}

TEST(CrcalcPlan, JsonOfAPlanAgainstAPlantHoldsItsCostAndTheToolingItNeeds) {
    const crcalc_test::TemporaryFolder plant;
    // The stock is two dies of 7.30 mm and one of 11.60 mm. The test needs at least one plan with
    // a die outside it, which anyNeeds makes sure of.
    plant.Write("dies.csv", "bore_mm,count,id,note\n7.30,2,,\n11.60,1,,\n");
    plant.Write("wires.csv", "material,diameter_mm,note\ncu,2.52,\ncu,2.60,\n");
    plant.Write(
        "plant.json",
        R"({"format": 1, "name": "Test works", "prices": {"cu": 9.10, "currency": "EUR"}})");
    const crcalc_test::Run run =
        RunCrcalc({"plan", "--nominal", "95", "--plant", plant.Folder(), "--any-bore", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = Json::parse(run.out);
    bool anyNeeds = false;
    for (const Json& plan : json.at("plans")) {
        // Price times mass: at 9.10 a kilogram, 800 kg/km would cost 7280 per km. The tolerance
        // allows for rounding in the last digits, as the product is worked out again here.
        EXPECT_NEAR(plan.at("cost_per_km").get<double>(),
                    plan.at("conductor").at("mass_kg_per_km").get<double>() * 9.10, 1e-9);
        EXPECT_EQ(plan.at("currency"), "EUR");
        // One text for each die not in stock, in the order of the plan's dies. The comparison with
        // "needs" keeps that order, so a missing, extra or misplaced entry fails.
        std::vector<std::string> newDies;
        for (const Json& die : plan.at("dies")) {
            if (!die.at("in_stock").get<bool>()) {
                newDies.push_back(
                    "new die " + conductor::DiameterText(die.at("bore_diameter_mm").get<double>()) +
                    " mm");
            }
        }
        EXPECT_EQ(plan.at("needs").get<std::vector<std::string>>(), newDies);
        anyNeeds = anyNeeds || !newDies.empty();
    }
    // Had all plans used stocked dies only, the loop would have compared nothing but empty lists.
    EXPECT_TRUE(anyNeeds);
    // Without a plant, no cost and nothing needed.
    const crcalc_test::Run alone = RunCrcalc({"plan", "--nominal", "95", "--no-plant", "--json"});
    ASSERT_EQ(alone.status, 0) << alone.err;
    const Json aloneJson = Json::parse(alone.out);
    for (const Json& plan : aloneJson.at("plans")) {
        // at() throws on a missing key, so cost and currency must be written as null, not left
        // out, and "needs" must still be there.
        EXPECT_TRUE(plan.at("cost_per_km").is_null());
        EXPECT_TRUE(plan.at("currency").is_null());
        EXPECT_TRUE(plan.at("needs").empty());
    }
}

// Opening the saved file gives the window's own results: a calculation tick over the fields
// read changes none of them.
TEST(CrcalcPlan, SavesTheBestPlanAsAFileThatOpensUnchanged) {
    const conductor::Plan best = conductor::PlanChain(AluminiumRequest()).plans[0];
    // Each separator gets its own folder, so the second run meets no file from the first and needs
    // no --force.
    for (const char separator : {'.', ','}) {
        SCOPED_TRACE(std::string("separator ") + separator);
        const crcalc_test::TemporaryFolder folder;
        const std::string path = folder.Path("Plan.CRC");
        const crcalc_test::Run run =
            RunCrcalc(With(kAluminiumArguments, {"--save", path}), "", "", separator);
        ASSERT_EQ(run.status, 0) << run.err;

        core::LineList lines;
        lines.SetBytes(os::ReadWholeFile(path));
        const std::optional<core::CalculationContent> content = core::ReadForOpen(lines);
        ASSERT_TRUE(content);
        // Layers of 1+6+12+18 take three dies, as the first die closes the centre wire together
        // with the six around it.
        EXPECT_EQ(content->dieCount, 3);
        // The copy below checks no bounds, so the number of texts must be right before it runs.
        ASSERT_EQ(content->fieldTexts.size(),
                  static_cast<std::size_t>(core::kCalculationFieldCount));
        core::FieldTexts fields;
        std::copy(content->fieldTexts.begin(), content->fieldTexts.end(), fields.begin());
        const core::ChainInputs inputs = conductor::InputsOf(best);
        // Runs over every die the window has room for, not just the three in use, so the fields of
        // unused dies must match the plan's inputs too.
        for (int die = 0; die < core::kDieCount; ++die) {
            const core::DieFields& at = core::kDieFields[die];
            EXPECT_EQ(fields[at.bore], inputs[die].bore);
            EXPECT_EQ(fields[at.wire], inputs[die].wire);
            EXPECT_EQ(fields[at.count], inputs[die].count);
        }
        // With ',' as the user's separator, the saved ratio must hold a comma. A file always
        // written with points would fail the second round.
        EXPECT_NE(fields[core::cr1].find(separator), std::string::npos) << fields[core::cr1];
        // Calculates the chain afresh from the plan's inputs and holds each operation against the
        // file: a text to set must already be there, and a field to clear must already be empty.
        for (const core::FieldOperation& operation :
             core::CalculateDieChain(inputs, core::kPiValue, separator)) {
            if (operation.kind == core::FieldOperation::Kind::SetText) {
                EXPECT_EQ(fields[operation.field], operation.text) << operation.field;
            } else if (operation.kind == core::FieldOperation::Kind::Clear) {
                EXPECT_EQ(fields[operation.field], "") << operation.field;
            }
        }
        // The bytes are loaded again so that the comparison starts from the file itself, whatever
        // reading it for opening did to the list.
        lines.SetBytes(os::ReadWholeFile(path));
        EXPECT_TRUE(core::MatchesWindow(lines, 3, fields));

        const os::ConductorSettingsReading settings =
            os::ReadConductorSettings(os::ConductorSettingsPath(path));
        EXPECT_EQ(settings.warning, std::nullopt);
        EXPECT_EQ(settings.document.settings.material, conductor::Material::Aluminium);
        EXPECT_EQ(settings.document.settings.nominal, "150");
    }
}

// --force replaces both files; a name ending in .crc in another letter case is a calculation's.
TEST(CrcalcPlan, ForceReplacesTheFilesThatExist) {
    const crcalc_test::TemporaryFolder folder;
    const std::string path = folder.Path("plan.crc");
    // Both files must exist beforehand, as the calculation and its settings are written to
    // separate paths and each has to be replaced.
    os::ReplaceWholeFile(path, "old");
    os::ReplaceWholeFile(os::ConductorSettingsPath(path), "old");
    const crcalc_test::Run refused = RunCrcalc(With(kAluminiumArguments, {"--save", path}));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(os::ReadWholeFile(path), "old");
    const crcalc_test::Run run = RunCrcalc(With(kAluminiumArguments, {"--save", path, "--force"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(os::ReadWholeFile(path), "old");
    EXPECT_NE(os::ReadWholeFile(os::ConductorSettingsPath(path)), "old");
}

// A size without a compacted construction: the plan says it is a circular conductor.
TEST(CrcalcPlan, SaysSoOnACircularPlan) {
    const crcalc_test::Run run =
        RunCrcalc({"plan", "--nominal", "6", "--count", "1", "--wire-range", "0.3-2"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("compaction circular"), std::string::npos) << run.out;
    // The leading line end in the searched text requires the note to start a line of its own.
    EXPECT_NE(run.out.find("\nnote: IEC 60228 class 2 has no compacted construction of 6 mm² "
                           "copper: planned as a circular conductor"),
              std::string::npos)
        << run.out;
    const crcalc_test::Run json =
        RunCrcalc({"plan", "--nominal", "6", "--count", "1", "--wire-range", "0.3-2", "--json"});
    EXPECT_NE(Json::parse(json.out)["plans"][0].at("note").get<std::string>().find("circular"),
              std::string::npos);
}

// On a terminal the planning shows how far it has come on one line, cleared at the end; not
// on a pipe.
TEST(CrcalcPlan, ShowsItsProgressOnlyOnATerminal) {
    const std::vector<std::string> arguments = {"plan", "--nominal", "95", "--count", "1"};
    for (const bool terminal : {true, false}) {
        SCOPED_TRACE(terminal ? "terminal" : "pipe");
        // Calls cli::RunCrcalc directly, to set errorIsTerminal. It takes its arguments as main
        // does, program name first; the pointers lead into the strings of arguments, which outlive
        // the call.
        std::vector<const char*> argv = {"crcalc"};
        for (const std::string& argument : arguments) {
            argv.push_back(argument.c_str());
        }
        cli::Surroundings surroundings;
        surroundings.errorIsTerminal = terminal;
        std::ostringstream out, err;
        const int status =
            cli::RunCrcalc(static_cast<int>(argv.size()), argv.data(), surroundings, out, err);
        EXPECT_EQ(status, 0);
        // The output must be the same in both rounds: progress goes to the error stream alone and
        // never mixes with the plans.
        EXPECT_EQ(out.str(), RunCrcalc(arguments).out);
        if (terminal) {
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the text begins with the progress line.
            EXPECT_EQ(err.str().rfind("\rcrcalc: planning 0 %", 0), 0u) << err.str();
            // The longest line, "crcalc: planning 100 %", has 22 characters, so 23 blanks cover
            // it. A longer progress text needs more blanks here.
            const std::string cleared = "\r" + std::string(23, ' ') + "\r";
            // If the text were shorter, the unsigned subtraction below would wrap round and substr
            // would throw.
            ASSERT_GE(err.str().size(), cleared.size());
            EXPECT_EQ(err.str().substr(err.str().size() - cleared.size()), cleared);
        } else {
            EXPECT_EQ(err.str(), "");
        }
    }
}

// The folder "missing" is never created, so the path cannot be opened for writing although
// planning itself succeeds.
TEST(CrcalcPlan, AFileThatCannotBeWrittenFailsTheRun) {
    const crcalc_test::TemporaryFolder folder;
    const crcalc_test::Run run =
        RunCrcalc(With(kAluminiumArguments, {"--save", folder.Path("missing/Plan.CRC")}));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Cannot create file"), std::string::npos) << run.err;
}

// A list's JSON holds each size's plans as the JSON of that size alone writes them.
TEST(CrcalcPlan, JsonOfAListHoldsEachSizeAsItsOwnJson) {
    // At a fill of 0.92 before the last die, 18 wires of 2.50 mm do not fit around 120's core.
    const std::vector<std::string> options = {"--layer-wires", "2.60,2.50", "--fill", "0.92",
                                              "--count",       "1",         "--json"};
    const crcalc_test::Run run = RunCrcalc(With({"plan", "--nominal", "95,120"}, options));
    // One size without a plan makes the whole run end with 1, yet the JSON is complete and holds
    // the plans of 95.
    EXPECT_EQ(run.status, 1);
    const Json sizes = Json::parse(run.out).at("sizes");
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0].at("nominal"), "95");
    // The options are the same in both runs, so only the list of sizes differs and the plans must
    // agree in full.
    EXPECT_EQ(sizes[0].at("plans"),
              Json::parse(RunCrcalc(With({"plan", "--nominal", "95"}, options)).out).at("plans"));
    EXPECT_TRUE(sizes[0].at("reason").is_null());
    EXPECT_EQ(sizes[1].at("nominal"), "120");
    EXPECT_TRUE(sizes[1].at("plans").empty());
    const std::string reason = RunCrcalc(With({"plan", "--nominal", "120"}, options)).err;
    // The reason in the JSON is the bare sentence; the run of 120 alone wraps it in the program's
    // prefix and a line end.
    EXPECT_EQ("crcalc: no plan: " + sizes[1].at("reason").get<std::string>() + "\n", reason);
}

// Each size's best plan is saved as the calculation its conductor checks pass, with its
// settings beside it; a size without a plan writes nothing.
TEST(CrcalcPlan, SaveDirSavesTheBestPlanOfEachSize) {
    const crcalc_test::TemporaryFolder folder;
    const crcalc_test::Run run =
        RunCrcalc({"plan", "--nominal", "95,120", "--layer-wires", "2.60,2.50", "--fill", "0.92",
                   "--save-dir", folder.Path("")});
    // 120 finds no plan at this fill, which sets the status, but 95 must be saved all the same.
    EXPECT_EQ(run.status, 1) << run.err;
    const std::string saved = folder.Path("copper 95.CRC");
    core::LineList lines;
    lines.SetBytes(os::ReadWholeFile(saved));
    const std::optional<core::CalculationContent> content = core::ReadForOpen(lines);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->dieCount, 2);
    const os::ConductorSettingsReading settings =
        os::ReadConductorSettings(os::ConductorSettingsPath(saved));
    EXPECT_EQ(settings.warning, std::nullopt);
    EXPECT_EQ(settings.document.settings.nominal, "95");
    const crcalc_test::Run checked = RunCrcalc({"conductor", saved});
    EXPECT_EQ(checked.status, 0) << checked.err;
    EXPECT_NE(checked.out.find("verdict: PASS"), std::string::npos) << checked.out;
    EXPECT_FALSE(std::filesystem::exists(folder.Path("copper 120.CRC")));

    // The file of 95 now exists, so this run depends on --force. It leaves out 120, and so ends
    // with 0.
    const crcalc_test::Run again =
        RunCrcalc({"plan", "--nominal", "95", "--layer-wires", "2.60,2.50", "--save-dir",
                   folder.Path(""), "--force"});
    EXPECT_EQ(again.status, 0) << again.err;
}

// The names in the folder are crcalc's own: a link in the place of one is refused, with
// --force too, and what it points to is left alone.
TEST(CrcalcPlan, SaveDirRefusesALinkEvenWithForce) {
    const crcalc_test::TemporaryFolder folder;
    os::ReplaceWholeFile(folder.Path("elsewhere"), "kept");
    // Each of the two files written for a size is tried as a link by itself, so a check on only
    // one of them would be noticed.
    for (const char* linked : {"copper 95.CRC", "copper 95.CRC.conductor"}) {
        SCOPED_TRACE(linked);
        std::filesystem::create_symlink(folder.Path("elsewhere"), folder.Path(linked));
        const crcalc_test::Run run =
            RunCrcalc({"plan", "--nominal", "95", "--layer-wires", "2.60,2.50", "--save-dir",
                       folder.Path(""), "--force"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("is a link"), std::string::npos) << run.err;
        EXPECT_EQ(os::ReadWholeFile(folder.Path("elsewhere")), "kept");
        // Removes the link, not its target, so the next round meets a single link.
        std::filesystem::remove(folder.Path(linked));
    }
}

// The name of a size's file: the material as the settings name it, a "/" of the size as "-".
TEST(CrcalcPlan, NamesASizesFileAfterItsMaterialAndSize) {
    struct Case {
        conductor::Standard standard;
        conductor::Material material;
        std::string nominal, name;
    };
    for (const Case& each : {
             Case{conductor::Standard::Iec60228, conductor::Material::Copper, "95",
                  "copper 95.CRC"},
             Case{conductor::Standard::Iec60228, conductor::Material::Aluminium, "240",
                  "aluminium 240.CRC"},
             Case{conductor::Standard::AstmB496, conductor::Material::CopperCoated, "1/0",
                  "copper metal-coated 1-0.CRC"},
         }) {
        conductor::Settings settings;
        settings.standard = each.standard;
        settings.material = each.material;
        settings.nominal = each.nominal;
        // The folder is given without a slash at its end. A "/" kept from "1/0" would make the
        // rest of the name a file in a subfolder.
        EXPECT_EQ(cli::SizeFilePath("plans", settings), "plans/" + each.name);
    }
}

}  // namespace
